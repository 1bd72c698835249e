/*
 * Plays the stair game through its own screens: it looks round the menus, climbs to a goal score,
 * ends the run with a wrong jump on purpose, and repeats until the diamonds pay for a skin. Each
 * jump is chosen from the live scene, made with one tap, and waited out before the next is chosen.
 * The bought skin is checked after leaving the game and opening it again.
 */
#include "tests/bots/stairclimb_bot.h"

#include "engine/render/screen.h"
#include "games/stairclimb/climb/game_manager.h"
#include "games/stairclimb/climb/platform_script.h"
#include "games/stairclimb/climb/player_controller.h"

namespace stairclimb {

using namespace StairClimb;
using namespace engine;
using playtest::Player;

namespace {

constexpr int kGoalScore = 50;
constexpr int kCheapestSkin = 1;
constexpr float kThinkingSeconds = 0.06f;
constexpr float kSkinPitchOnScreen = 400;

const GameManager& Game() { return *GameManager::Instance; }

// Needs a run that has just been started from a button, and leaves the end panel up, since Stumble
// waits for its PlayAgain.
void Run(Player& player) {
  player.BeginAction();
  ClimbTo(player, kGoalScore);
  player.EndAction();
  Stumble(player);
}

void LookAround(Player& player) {
  player.LookAt("start");
  player.TapControl("Reset");
  player.LookAt("reset");
  player.TapControl("btn_No");
  player.TapControl("Shop");
  player.LookAt("shop");
  DragSkins(player, kCheapestSkin);
  player.TapControl("btn_Buy");
  player.LookAt("too-dear");
  player.TapControl("btn_Back");
}

void BuySkin(Player& player) {
  player.TapControl("Shop");
  player.Wait(0.3f);
  DragSkins(player, kCheapestSkin);
  player.TapControl("btn_Buy");
  player.LookAt("bought");
  player.TapControl("btn_Select");
}

}  // namespace

bool NextStepIsLeft(Player& player) {
  const auto climber = player.WaitFor<PlayerController>();
  player.WaitUntil("the climber to stand", [&] { return climber->CanJump(); });
  for (const auto& step : FindAll<PlatformScript>()) {
    // The side is found by position: a step within 0.1 of where a left jump would land means left.
    // If none is there, the answer is right.
    if (glm::distance(step->Owner().Position(), climber->JumpTarget(true)) < 0.1f) return true;
  }
  return false;
}

void JumpTo(Player& player, bool left) {
  const auto climber = Find<PlayerController>();
  player.Tap({left ? 270 : 810, 700});
  // A wrong jump may never let the climber stand again, so the end of the run also ends the wait.
  player.WaitUntil("a landing", [&] { return climber->CanJump() || Game().IsGameOver; });
}

void ClimbTo(Player& player, int score) {
  while (Game().gameScore < score) {
    const int before = Game().gameScore;
    JumpTo(player, NextStepIsLeft(player));
    // The score was read before the tap, so a jump that adds nothing, or more than one point,
    // fails here too.
    player.Expect(!Game().IsGameOver && Game().gameScore == before + 1, "a good jump to score one point");
    player.Wait(kThinkingSeconds);
  }
}

void Stumble(Player& player) {
  JumpTo(player, !NextStepIsLeft(player));
  player.Expect(Game().IsGameOver, "a wrong jump to end the run");
  player.Wait(0.15f);
  player.Shot("stumble");
  player.WaitForControl("PlayAgain");
}

void DragSkins(Player& player, float skins) {
  const Vec2 middle = screen::Size() / 2.f + Vec2(0, 130);
  // For one skin the finger goes from 200 right of the middle to 200 left of it, 400 in all, which
  // is one pitch.
  const Vec2 half{skins * kSkinPitchOnScreen / 2, 0};
  player.Drag(middle + half, middle - half);
  player.Wait(0.4f);
}

void PlayBot(Player& player) {
  LookAround(player);
  player.TapControl("Play");
  player.LookAt("ready");
  Run(player);
  player.LookAt("game-over");
  do {
    player.TapControl("PlayAgain");
    player.Wait(0.3f);
    // The price is tested only after a run, so at least two runs are played even if the first has
    // paid for the skin.
    Run(player);
  } while (Game().GetAllDiamond() < ManagerVars::GetManagerVars()->skinPrice[kCheapestSkin]);

  player.TapControl("Rank");
  player.LookAt("rank");
  player.TapControl("btn_Close");
  player.TapControl("Home");
  BuySkin(player);

  player.Leave();
  player.Open("StairClimb");
  player.LookAt("new-skin");
  const Art bought = ManagerVars::GetManagerVars()->characterSkinSpriteList[kCheapestSkin];
  player.Expect(Find<PlayerController>()->spriteRenderer->art == bought, "the bought skin to be still selected");
}

}  // namespace stairclimb
