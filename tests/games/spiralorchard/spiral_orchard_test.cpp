/*
 * Plays the falling ball game by swiping, by letting a bot descend through gaps or into brambles,
 * and by the back key. The stored stage chooses the tower, so tests seed it to get a given height
 * or a tower with brambles. Menu, score, tower angle and time scale are read back after the
 * touches. Touch handling gets the closest look: where a touch starts, how it ends and when it
 * comes decide whether it may turn the tower or press a button.
 */
#include <climits>

#include "engine/scene/scenes.h"
#include "games/spiralorchard/menus/menus.h"
#include "games/spiralorchard/run/game_manager.h"
#include "games/spiralorchard/run/stage.h"
#include "games/spiralorchard/tower/rings.h"
#include "tests/bots/spiralorchard_bot.h"
#include "tests/support/test_player.h"

namespace spiralorchard {
namespace {

using namespace engine;
using playtest::TestPlayer;

constexpr char kGame[] = "SpiralOrchard";

MenuType TopMenu() { return MenuManager::Instance->GetCurrentMenu(); }
// The angle is measured as a difference from 0, so a tower turned slightly the other way does not
// read as nearly 360.
float TowerAngle() { return AngleBetween(0, Find<Rotator>()->Owner().Euler().y); }
void Nudge(TestPlayer& player) { player.Drag({540, 700}, {550, 700}); }

TEST(SpiralOrchard, UntouchedBallBouncesUnderTheTitle) {
  TestPlayer player(kGame);
  player.Wait(30);
  const auto ball = Find<Ball>();
  player.WaitUntil("a bounce", [&] { return ball->Owner().Position().y > 1.8f; });
  EXPECT_FALSE(ball->IsOnPower() || ball->IsLevelComplete());
  EXPECT_EQ(ScoreHandler::_score(), 0);
  EXPECT_EQ(TopMenu(), MenuType::Main);
}

TEST(SpiralOrchard, StoredStageDecidesTheTower) {
  // The cases sit on the edges of the steps: 3 and 4 differ, and so do 40 and 41. Junk and
  // negative numbers give the shortest tower, and the largest int stays at the tallest.
  const std::vector<std::pair<prefs::Value, int>> cases = {{"junk", 20}, {-4, 20}, {3, 20},  {4, 25},
                                                           {11, 30},     {40, 40}, {41, 50}, {INT_MAX, 50}};
  for (const auto& [stage, rings] : cases) {
    TestPlayer player(kGame, {.stored = {{"stage", stage}}});
    EXPECT_EQ(std::ssize(FindAll<GroundSet>()), rings);
    // Rings are 3 units apart, so 20 of them put the finish at -60.
    EXPECT_FLOAT_EQ(Find<FinishSet>()->Owner().Position().y, -3.f * rings);
  }
}

TEST(SpiralOrchard, WornRingScoresOneAndCleanPassFour) {
  TestPlayer player(kGame);
  std::vector<int> points;
  // The listener is tied to the ball and must be added before the descent, or the first ring's
  // points would be missed.
  GroundSet::OnPieceDestroyed.Add(*Find<Ball>(), [&](int value) { points.push_back(value); });
  // The ball bounces on the first ring long enough to wear it out, which pays 1 rather than the
  // higher reward of a clean pass.
  player.Wait(4);
  Descend(player, Aim::Gaps);
  ASSERT_EQ(points.size(), 20u);
  EXPECT_EQ(points.front(), 1);
  EXPECT_EQ(std::ranges::max(points), 4);

  const int score = ScoreHandler::_score();
  player.TapControl("NextStage");
  player.WaitForControl("Settings");
  player.Leave();
  player.Open(kGame);
  EXPECT_EQ(ScoreHandler::_score(), score);
}

TEST(SpiralOrchard, DeathEndsTheRunAndKeepsTheStage) {
  TestPlayer player(kGame, {.stored = {{"stage", 30}}});
  // Opening the game may already have logged events, so only the increase counts.
  const int events = player.App().CountCalls("analytics event");
  Descend(player, Aim::Brambles);
  EXPECT_EQ(TopMenu(), MenuType::GameOver);
  player.TapControl("PlayAgain");
  player.WaitForControl("Settings");
  EXPECT_EQ(player.App().CountCalls("analytics event"), events + 1);
  EXPECT_EQ(ScoreHandler::_score(), 0);
  EXPECT_GT(ScoreHandler::GetnSetBestScore(), 0);
  // Dying resets the score but not the stage.
  EXPECT_EQ(StoredStage(), 30);
}

TEST(SpiralOrchard, SegmentTurnedIntoTheBallNeverLeavesItStuck) {
  TestPlayer player(kGame);
  // The fixed seed repeats the same swipes each time, so a failure can be reproduced from its
  // swipe number.
  Dice dice(1);
  for (int swipe = 0; swipe < 150; ++swipe) {
    // The ball is looked up anew for each swipe because the reload below replaces the scene.
    const auto ball = player.WaitFor<Ball>();
    player.Down({540, 700});
    player.Glide({dice.Float(100, 980), 700}, dice.Float(0.1f, 0.7f));
    player.Up();
    const auto isMoving = [&] { return ball->IsLevelComplete() || std::abs(ball->Get<Body3D>()->Velocity().y) > 3; };
    player.Wait(0.4f);
    // At the top of a bounce the speed is briefly near 0, so one slow moment is no failure; a full
    // second without movement is.
    EXPECT_TRUE(player.WaitAtMost(1, isMoving)) << swipe << " at " << ball->Owner().Position().y;
    if (!ball->IsLevelComplete()) continue;
    // Finishing may have moved the stage on. Setting it back to 1 keeps the rest of the swipes on
    // the same kind of tower.
    prefs::SetInt(kStageKey, 1);
    scenes::Reload();
    player.Wait(0.5f);
  }
}

TEST(SpiralOrchard, TouchThatSlidesOffAButtonTurnsNothing) {
  TestPlayer player(kGame);
  player.WaitForControl("Settings");
  player.Drag({120, 290}, {800, 900});
  EXPECT_EQ(TopMenu(), MenuType::Main);
  EXPECT_NEAR(TowerAngle(), 0, 0.01f);
}

TEST(SpiralOrchard, CancelledSwipeKeepsItsAngle) {
  TestPlayer player(kGame);
  player.Down({540, 700});
  // A swipe of 90 pixels turns the tower by 30 degrees, or 3 pixels a degree.
  player.Glide({450, 700}, 0.2f);
  player.Cancel();
  player.Step();
  // This drag is purely vertical, so it must add no turn, even though it starts 90 pixels from
  // where the cancelled touch ended.
  player.Drag({540, 700}, {540, 800});
  EXPECT_NEAR(TowerAngle(), 30, 0.1f);
}

TEST(SpiralOrchard, MenuReopenedWhileLeavingStaysUp) {
  TestPlayer player(kGame);
  // The presses open, close and open the menu again, two frames apart, so the closing is still
  // under way when it reopens. Its end must not hide the menu that is now wanted.
  for (int i = 0; i < 3; ++i) {
    player.Press(Key::Back);
    player.Step(2);
  }
  player.Wait(1);
  EXPECT_TRUE(player.CanTap("No"));
}

TEST(SpiralOrchard, PauseStopsTimeAndResumesOnce) {
  TestPlayer player(kGame);
  // The back key pauses only during play, so a small swipe starts the run first.
  Nudge(player);
  player.Press(Key::Back);
  EXPECT_EQ(time::Scale(), 0);
  player.TapControl("Resume");
  EXPECT_FALSE(player.CanTap("Resume"));
  EXPECT_EQ(time::Scale(), 1);
  EXPECT_EQ(TopMenu(), MenuType::Gameplay);
}

// A player who swipes on as the ball dies, and swipes again at once, has not asked to play again.
TEST(SpiralOrchard, SwipesMeantForTheTowerLeavePlayAgainAlone) {
  TestPlayer player(kGame, {.stored = {{"stage", 30}}});
  const auto dieSwiping = [&] {
    player.WaitForControl("Settings");
    player.Down({540, 700});
    // The thumb swings between x 240 and 840 and is still down when the lambda returns; the caller
    // decides where it is lifted.
    for (float x = 240; TopMenu() != MenuType::GameOver; x = 1080 - x) {
      ASSERT_FALSE(Find<Ball>()->IsLevelComplete()) << "the ball to meet a bramble";
      player.Glide({x, 700}, 0.6f);
    }
  };
  dieSwiping();
  player.Up();
  player.WaitForControl("PlayAgain");
  player.Wait(1);
  // The first death serves to learn where the button comes to rest, because the second one needs
  // that place before the button is there.
  const Vec2 onIt = FindNamed("PlayAgain")->Get<Box>()->ScreenRect().Center();
  player.TapControl("PlayAgain");

  dieSwiping();
  const double diedAt = player.Seconds();
  const Handle<Button> playAgain = Find<GameOverMenu>()->_restartButton;
  // Its press disables it and reloads the scene, which takes the button with it.
  const auto pressed = [&] { return !playAgain || !playAgain->interactable || scenes::IsChangePending(); };
  player.Glide(onIt, 0.1f);
  player.Up();
  player.Step(2);
  EXPECT_FALSE(pressed()) << "a swipe begun in play and ended on the button";

  // Waits until 0.45 s after the death was noticed, taking off the time already spent on the glide
  // and the release.
  player.Wait(0.45f - static_cast<float>(player.Seconds() - diedAt));
  player.Down(onIt);
  player.Glide(onIt + Vec2(120, 0), 0.1f);
  player.Up();
  player.Step(2);
  ASSERT_FALSE(pressed()) << "a swipe begun on the button as it came";

  player.Wait(0.2f);
  player.Tap(onIt);
  player.Step(2);
  EXPECT_TRUE(pressed()) << "a tap on the button once it has come";
}
}  // namespace
}  // namespace spiralorchard
