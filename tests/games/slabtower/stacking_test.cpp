/*
 * Checks the stacking rules with exact numbers: sliding, cutting, perfect drops, scoring and the
 * end of a run. Most drops go through StopAt, which sets the offset from the slab below and lets
 * the game judge it, while Miss and real touches cover losing. Results are read from the slabs,
 * the game manager, the saved best score and the calls counted by the app. Slabs start 5 by 5 and
 * 1 high, so the expected sizes and centres can be worked out by hand.
 */
#include "engine/physics3d/physics3d.h"
#include "games/slabtower/save_data.h"
#include "hub/core/panels/revive_panel.h"
#include "tests/games/slabtower/run.h"

namespace slabtower {
namespace {

using namespace engine;
using playtest::TestPlayer;
using SlabTower::MoveDirection;

void ExpectNear(Vec3 actual, Vec3 expected) {
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-4f) << "axis " << axis;
}

TEST(Stacking, WaitsForTheFirstTapWhichOnlyStartsASlab) {
  TestPlayer player("SlabTower");
  player.Wait(20);
  EXPECT_EQ(CurrentMenu(), MenuType::Main);
  EXPECT_EQ(MovingCube::CurrentCube, MovingCube::LastCube);

  StartRun(player);
  EXPECT_EQ(CurrentMenu(), MenuType::Gameplay);
  EXPECT_EQ(Score(), 0);
  const float before = MovingCube::CurrentCube->GetHangover();
  player.Step(60);
  // That is about 0.1 units a step, the figure on which the tolerances of later tests rest.
  EXPECT_NEAR(MovingCube::CurrentCube->GetHangover() - before, 6.05f, 0.01f);
}

TEST(Stacking, SlidesBetweenItsBoundsEvenAfterALongFrameOrAPauseOutside) {
  TestPlayer player("SlabTower");
  StartRun(player);
  const auto place = [] { return MovingCube::CurrentCube->GetHangover(); };
  player.WaitUntil("the near bound", [&] { return place() > 7.8f; });
  // One frame of 0.1 s carries the slab well past its turning point near 8. The three frames at
  // time scale 0 then keep it outside, so turning by merely flipping the direction on each frame
  // out there could leave it stuck.
  player.App().Step(0.1f);
  ASSERT_GT(place(), 8.3f);
  time::SetScale(0);
  player.Step(3);
  time::SetScale(1);

  player.WaitUntil("the far bound", [&] { return place() < -8; });
  // A normal step is about 0.1, so a slab turning at 8 may reach about 8.1 but no more.
  EXPECT_FALSE(player.WaitAtMost(60, [&] { return std::abs(place()) > 8.11f || Game().isGameOver; }));
}

TEST(Stacking, CutsOffTheOverhangOnEachAxisInTurnAndThePiecesFallAway) {
  TestPlayer player("SlabTower");
  StartRun(player);

  // The slab spans -2 to 3 over a tower spanning -2.5 to 2.5. The shared part, -2 to 2.5, is 4.5
  // wide with its centre at 0.25, and the rest, 2.5 to 3, falls with its centre at 2.75.
  StopAt(0.5f);
  ExpectNear(MovingCube::LastCube->Owner().LocalScale(), {4.5f, 1, 5});
  ExpectNear(MovingCube::LastCube->Owner().Position(), {0.25f, 1, 0});
  const Handle<Object> piece = FindNamed("FallingPiece");
  ExpectNear(piece->LocalScale(), {0.5f, 1, 5});
  ExpectNear(piece->Position(), {2.75f, 1, 0});
  EXPECT_EQ(piece->Get<Model>()->GetColor(), MovingCube::LastCube->_renderer->GetColor());

  // Now along z: the slab spans -4.5 to 0.5, keeps -2.5 to 0.5 and loses -4.5 to -2.5, so the
  // centres are -1 and -3.5. The x size and place from the first cut must carry over.
  StopAt(-2);
  ExpectNear(MovingCube::LastCube->Owner().LocalScale(), {4.5f, 1, 3});
  ExpectNear(MovingCube::LastCube->Owner().Position(), {0.25f, 2, -1});
  ExpectNear(FindAll<Body3D>().back()->Owner().Position(), {0.25f, 2, -3.5f});
  ExpectNear(MovingCube::CurrentCube->Owner().LocalScale(), {4.5f, 1, 3});

  player.Wait(4);
  EXPECT_TRUE(FindAll<Body3D>().empty());
  EXPECT_NEAR(Camera::Main()->Owner().Position().y, 5, 0.01f);
}

TEST(Stacking, JudgesADropAtTheVeryLimits) {
  struct Case {
    float hangover;
    int score;
    bool lost;
  };
  // An offset of 0.2 still counts as perfect and 0.21 does not. At 4.99 a sliver of 0.01 remains
  // and scores, while at 5 nothing overlaps and the run is lost.
  const std::vector<Case> cases{{0.2f, 2, false}, {-0.21f, 1, false}, {4.99f, 1, false}, {5, 0, true}};
  for (const auto& [hangover, score, lost] : cases) {
    SCOPED_TRACE(hangover);
    TestPlayer player("SlabTower");
    StartRun(player);
    StopAt(hangover);
    EXPECT_EQ(Score(), score);
    EXPECT_EQ(Game().isGameOver, lost);
    player.Wait(3);
  }
}

TEST(Stacking, APerfectDropSnapsAndFlashesForASecond) {
  TestPlayer player("SlabTower");
  StartRun(player);
  StopAt(2.5f);
  StopAt(0.15f);
  // The first drop left a slab 2.5 wide centred at x 1.25. The second is 0.15 off along z, which
  // is within the perfect range, so it snaps to z 0 and loses nothing.
  ExpectNear(MovingCube::LastCube->Owner().Position(), {1.25f, 2, 0});
  // The flash lies in the seam between the slabs at heights 1 and 2. It is 0.5 larger than the
  // slab's 2.5 by 5, and its local y carries the depth.
  ExpectNear(FindNamed("PerfectFlash")->Position(), {1.25f, 1.5f, 0});
  ExpectNear(FindNamed("PerfectFlash")->LocalScale(), {3, 5.5f, 1});
  EXPECT_EQ(FindNamed("PerfectWord")->Position().y, 2);

  player.Wait(1.1f);
  EXPECT_FALSE(FindNamed("PerfectFlash") || FindNamed("PerfectWord"));
}

TEST(Scoring, StreaksPayUpToSixAndEachChallengePaysOnceARun) {
  TestPlayer player("SlabTower");
  StartRun(player);
  // Perfect drops in a row pay 2, 3, 4, 5, 6 and then stay at 6. The offset of 1 pays a single
  // point and starts the streak over. The sums are 26, 1 and 20, or 47 in all.
  const std::vector<std::pair<float, int>> drops{{0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 6},
                                                 {1, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}};
  for (const auto& [hangover, points] : drops) {
    const int before = Score();
    StopAt(hangover);
    EXPECT_EQ(Score() - before, points);
  }

  EXPECT_EQ(SlabTower::SaveData::GetBestScore(), 47);
  // The score of 47 also passes 40, and the 11 perfect drops also pass 10, yet each target has
  // moved up by just one stage because a challenge pays once a run.
  EXPECT_EQ(hub::Registry().ChallengeTarget("Score"), 40);
  EXPECT_EQ(hub::Registry().ChallengeTarget("Perfect"), 10);
  EXPECT_EQ(Buzzes(player), 11);
  player.WaitForText("Pass 20 Score!!");  // which came with, and hid, "Pass 5 Perfect!!"
}

TEST(RunEnd, TheLostSlabCannotBeStoppedAgainAndTheRunIsReportedOnce) {
  TestPlayer player("SlabTower");
  StartRun(player);
  StopAt(0);
  Miss(player);
  const Vec3 view = Camera::Main()->Owner().Position();
  // A further stop after the loss must neither place a slab nor move the camera.
  Game().SpawnCube();
  player.Wait(5.5f);
  EXPECT_EQ(Reports(player), 0);
  EXPECT_EQ(Camera::Main()->Owner().Position(), view);

  ASSERT_TRUE(player.WaitAtMost(1, [] { return CurrentMenu() == MenuType::GameOver; }));
  // The offer has already run out by itself, so this late cancel must not send a second report.
  Game().CancelRevive();
  player.Wait(10);
  EXPECT_EQ(Reports(player), 1);
  EXPECT_TRUE(player.Sees("NEW BEST"));
}

TEST(RunEnd, TheOneReviveRepeatsTheAxis) {
  TestPlayer player("SlabTower");
  StartRun(player);
  Miss(player);
  const MoveDirection lostAxis = MovingCube::CurrentCube->MoveDirection;
  player.Revive();
  player.WaitUntil("play to go on", [] { return !Game().isGameOver; });
  EXPECT_EQ(MovingCube::CurrentCube->MoveDirection, lostAxis);
  // The new slab returns at height 1, so the lost one took up no level of the tower.
  EXPECT_EQ(MovingCube::CurrentCube->Owner().Position().y, 1);
  EXPECT_EQ(Reports(player), 0);

  Miss(player);
  EXPECT_EQ(CurrentMenu(), MenuType::GameOver);
  StopAt(0);  // too late, although the lost slab is still falling
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(Reports(player), 1);
}

// The taps of a player who keeps tapping as the slab goes are meant for the slab, not for the offer that opens.
TEST(RunEnd, TheReviveOfferTakesNoTapMeantForTheSlab) {
  TestPlayer player("SlabTower");
  StartRun(player);
  // At 6 units off, slabs 5 wide no longer overlap, so the press is a sure miss. The window is
  // 0.22 wide and a step about 0.1, so the slab cannot jump over it.
  player.WaitUntil("the slab to be clear of the tower",
                   [&] { return player.CanPress() && std::abs(MovingCube::CurrentCube->GetHangover() + 6) < 0.11f; });
  player.Down(kThumb);
  ASSERT_TRUE(Game().isGameOver);
  const auto& panel = hub::RevivePanel::Instance;
  const Vec2 revive = panel->reviveBack->Owner().GetInParents<Box>()->ScreenRect().Center();
  player.Move(revive);
  player.Step(5);
  player.Up();
  player.Step(2);
  EXPECT_FALSE(player.App().AdShowing()) << "a tap begun in play and ended on the offer";

  player.Tap(revive);
  player.Step(2);
  EXPECT_FALSE(player.App().AdShowing()) << "a tap on the offer within 0.4 s";

  player.Wait(0.3f);
  player.Tap(revive);
  player.Step(2);
  EXPECT_TRUE(player.App().AdShowing()) << "a tap on the offer after 0.4 s";
}

}  // namespace
}  // namespace slabtower
