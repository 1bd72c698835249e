/*
 * Plays two runs of stacking slabs with timed taps. The first mixes cuts with perfect drops to
 * earn both challenges and reach kGoal, then misses and lets the revive offer pass. The second
 * takes the revive and misses again to reach the final panel.
 */
#include "tests/bots/slabtower_bot.h"

#include "hub/core/language/tr.h"

namespace slabtower {
namespace {

using playtest::Player;

constexpr int kGoal = 60;

void VisitSideMenus(Player& player) {
  player.LookAt("main");

  player.TapControl("Settings");
  player.LookAt("settings");
  player.TapControl("Close");

  player.TapControl("Challenges");
  player.LookAt("challenges");
  player.TapControl("HeaderBack");

  player.WaitForControl("Settings");
  // Back is pressed only once the main menu has returned, so that it opens the exit question.
  player.Press(engine::Key::Back);
  player.LookAt("exit");
  player.TapControl("No");
  player.WaitForControl("Settings");
}

// 2 + 3 + 4 + 5 + 6 meets both first targets at once, and one toast would hide the other: so a cut comes first.
void EarnBothChallenges(Player& player) {
  DropAt(player, 0.6f);
  player.Expect(Score() == 1, "a cut to earn 1");
  DropPerfectly(player);
  // This second cut ends the streak, leaving the score at 1 + 2 + 1 = 4.
  DropAt(player, -0.5f);

  // Four more make five perfect drops in all but only 4 + 14 = 18 points, so the toast for perfect
  // drops comes alone. The next drop adds 6 and brings the one for score.
  DropPerfectly(player, 4);
  player.WaitForText(hub::Tr("SLABTOWER_PASS_PERFECT", 5));
  DropPerfectly(player);
  player.Expect(Score() == 24, "five perfect drops in a row to earn 20");
  player.WaitForText(hub::Tr("SLABTOWER_PASS_SCORE", 20));
  player.Step(10);
  player.Shot("perfect");
}

void BuildToTheGoal(Player& player) {
  // A round earns 1 + 2 + 3 = 6, so six rounds lead from 24 to 60.
  for (float side = 1; Score() < kGoal; side = -side) {
    DropAt(player, 0.55f * side);
    player.Step(14);
    player.Shot("cut");
    DropPerfectly(player, 2);
  }
}

void PlayFirstRun(Player& player) {
  player.Tap(kThumb);
  player.BeginAction();
  EarnBothChallenges(player);
  BuildToTheGoal(player);
  player.EndAction();

  player.TapControl("PauseButton");
  player.LookAt("pause");
  player.TapControl("Resume");
  player.WaitForControl("PauseButton");

  Miss(player);
  player.LookAt("revive");
  player.WaitForControl("PlayAgain");
  player.LookAt("new_best");
}

void PlaySecondRun(Player& player) {
  player.TapControl("PlayAgain");
  player.WaitForControl("PauseButton");
  DropPerfectly(player);
  Miss(player);
  player.Revive();

  player.WaitForControl("PauseButton");
  DropPerfectly(player);
  Miss(player);
  player.WaitForControl("Home");
  player.LookAt("game_over");
}

}  // namespace

void PlayBot(Player& player) {
  VisitSideMenus(player);
  PlayFirstRun(player);
  PlaySecondRun(player);

  player.TapControl("Home");
  player.WaitForControl("Settings");
  player.LookAt("main_again");
}

}  // namespace slabtower
