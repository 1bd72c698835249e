/*
 * Runs short scenes on the live game and checks what the balls, camera, challenges and gun do.
 * Each test builds its own Table, clears the opening balls, then puts balls on the board directly
 * or drags on the gun, and steps the game before reading the result. Balls that are put bypass the
 * gun, so a change in ammunition comes from the rule under test. Score and ammunition add up for
 * as long as a Table lives.
 */
#include "games/orbmeld/screens/ui_manager.h"
#include "hub/core/registry/save_load_system.h"
#include "tests/games/orbmeld/orbmeld_fixture.h"

namespace orbmeld {
namespace {

using namespace engine;
using enum BallType_OM;

// Spacing of centres at which two balls meet; the outer two of three, 0.96 apart, do not.
constexpr float kTouching = 0.48f;

struct Meeting {
  const char* name;
  std::vector<std::pair<BallType_OM, int>> row;  // oldest first, each touching the next
  std::vector<int> scoresAfter;                  // 0 for a ball that is gone
  int points;
  int ammo;
};

TEST(OrbMeldBalls, MeetingsFollowTheMergeRuleAndEndEachBallOnce) {
  // The points are the summed scores of the balls that go, each at its score when it goes. Red 2
  // and 3 make 5, so the absorbed 2 and the exploding 5 pay 7.
  const Meeting meetings[] = {
      {"the older of equals absorbs", {{Blue, 1}, {Blue, 1}}, {2, 0}, 1, 0},
      {"the higher absorbs", {{Blue, 1}, {Blue, 2}}, {0, 3}, 1, 0},
      {"five explodes", {{Red, 2}, {Red, 3}}, {0, 0}, 7, 5},
      {"colours ignore each other", {{Red, 1}, {Blue, 4}}, {1, 4}, 0, 0},
      {"grey takes a ball with it", {{Yellow, 4}, {Grey, 1}}, {0, 0}, 5, 0},
      {"two greys die once each", {{Grey, 1}, {Grey, 1}}, {0, 0}, 2, 0},
      {"a ball is absorbed once", {{Green, 2}, {Green, 1}, {Green, 2}}, {3, 0, 2}, 1, 0},
      {"a ball explodes once", {{Green, 1}, {Green, 4}, {Green, 1}}, {0, 0, 1}, 6, 5},
  };
  Table table;
  table.StartOnEmptyBoard();

  for (const Meeting& meeting : meetings) {
    SCOPED_TRACE(meeting.name);
    // One table serves all the rows, so only the differences from here count.
    const int pointsBefore = Table::Score();
    const int ammoBefore = Table::Shooter().RemainedAmmo();
    std::vector<Handle<Ball_OM>> balls;
    for (const auto& [type, score] : meeting.row) {
      // The size is read before the push, which puts the balls at x 0, 0.48 and 0.96.
      balls.push_back(Table::Put(type, score, kTouching * static_cast<float>(balls.size()), -3.2f));
    }
    table.Step(3);

    std::vector<int> scores;
    // A handle turns false once its ball is destroyed.
    for (const auto& ball : balls) scores.push_back(ball ? ball->CurrentScore : 0);
    // Of three, either end may be the first to meet the middle.
    if (scores.size() == 3 && scores != meeting.scoresAfter) std::ranges::reverse(scores);
    EXPECT_EQ(scores, meeting.scoresAfter);
    EXPECT_EQ(Table::Score() - pointsBefore, meeting.points);
    EXPECT_EQ(Table::Shooter().RemainedAmmo() - ammoBefore, meeting.ammo);
    table.Sweep();
  }
}

TEST(OrbMeldBalls, OverlappingShakesLeaveTheCameraWhereItWas) {
  Table table;
  table.StartOnEmptyBoard();
  const Object& camera = Camera::Main()->Owner();
  const Vec3 rest = camera.Position();

  for (int i = 0; i < 3; ++i) {
    // Each blast comes four steps after the one before, while the camera is still displaced. A
    // shake that took that position for its resting place would leave the camera off for good.
    Table::Put(Red, 5, 0)->BallMovement->Explode();
    table.Step(4);
    EXPECT_NE(camera.Position(), rest);
  }
  table.Wait(0.5f);
  EXPECT_EQ(camera.Position(), rest);
}

TEST(OrbMeldBalls, ChallengesPayOncePerRun) {
  Table table;
  table.StartOnEmptyBoard();
  for (int merges = 1; merges <= 11; ++merges) {
    Table::Put(Red, 1, 0);
    Table::Put(Red, 1, kTouching);
    table.Step(3);
    // The fifth merge moves the target from 5 to 10, where it stays even after the tenth.
    EXPECT_EQ(hub::Registry().ChallengeTarget("RedBall"), merges < 5 ? 5 : 10);
    table.Sweep();
  }
  EXPECT_TRUE(table.WaitAtMost(1, [&] { return table.Sees("You Merge 5 RedBalls"); }));

  auto& scores = *Gearkit::ScoreManager_OM::Instance;
  // This lands on exactly 60, where the target is still 60. The next two additions give 61 and
  // 111, which is past 80 too, yet the target moves up one stage only.
  scores.AddScore(60 - scores.Score());
  EXPECT_EQ(hub::Registry().ChallengeTarget("Score"), 60);
  scores.AddScore(1);
  scores.AddScore(50);
  EXPECT_EQ(hub::Registry().ChallengeTarget("Score"), 80);
  EXPECT_EQ(hub::Registry().GetActiveGameBestScore(), 111);
}

TEST(OrbMeldShooter, ShortDragsAndDragsDuringAReloadAreDropped) {
  Table table;
  table.StartOnEmptyBoard();
  Sling(table, {0, 0, -0.2f});
  EXPECT_TRUE(Table::BoardBalls().empty());

  Sling(table, {1, 0, -2});
  table.Step(2);
  const Vec3 heading = Normalized(Table::BoardBalls().at(0)->RigidBody->Velocity());
  EXPECT_LT(AngleBetween(heading, Vec3(-1, 0, 2)), 1);
  // Only two steps have passed since the shot, so the gun is still reloading. A second shot would
  // take the count below 17.
  Sling(table, {0, 0, -2});
  EXPECT_EQ(Table::Shooter().RemainedAmmo(), 17);
}

TEST(OrbMeldShooter, ACoinPaysABallAndACoin) {
  Table table;
  table.StartOnEmptyBoard();
  while (!Find<Coin_OM>()) Table::Shooter().OnABallWasShot(*Table::Shooter().CurrentBall(), 18);
  // The loop above reports shots without firing any until one of them brings a coin.
  const Handle<Coin_OM> coin = Find<Coin_OM>();
  table.Wait(1);
  EXPECT_EQ(Table::Coins(), 0);

  // The ball is put close enough to touch the coin, which has lain a second without paying by
  // itself.
  Table::Put(Red, 1, coin->Owner().Position().x + 0.2f, coin->Owner().Position().z);
  table.Wait(0.6f);
  EXPECT_FALSE(coin);
  EXPECT_EQ(prefs::GetInt("ORB_MELD_COINS"), 1);
  EXPECT_EQ(Table::Shooter().RemainedAmmo(), 19);
  EXPECT_TRUE(table.Sees("+1"));
}

}  // namespace
}  // namespace orbmeld
