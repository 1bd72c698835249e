/*
 * Plays a whole game by flicking discs at the ball. Each scoring shot comes from a fresh search
 * over the discs and a row of points across the goal, so the pieces must be in place first, which
 * WaitForKickOff sees to. PlayBot scores until the level passes kGoals, then throws away the
 * remaining lives to reach the end panel.
 */
#include "tests/bots/ricochetcourt_bot.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "games/ricochetcourt/global_game_manager.h"
#include "games/ricochetcourt/master_level_manager.h"
#include "games/ricochetcourt/player_controller.h"
#include "hub/core/registry/save_load_system.h"

namespace ricochetcourt {

using namespace engine;
using namespace RicochetCourt;
using Game = GlobalGameManager;

namespace {

constexpr int kGoals = 10;
constexpr float kTouching = 1.6f;  // between the centres of a disc and the ball

Vec2 Goal() { return MasterLevelManager::instance->goalLightHelper->Position2D(); }

// From a path to the nearest opponent's centre.
float Clearance(Vec2 from, Vec2 to) {
  // Without opponents the result stays kFar, so it never limits a shot.
  float least = kFar;
  const Vec2 path = to - from;
  for (const auto& opponent : FindAllTagged("Opponent")) {
    const Vec2 offset = opponent->Position2D() - from;
    // The clamp keeps the nearest point on the path itself, so an opponent beyond either end is
    // measured to that end.
    least = std::min(least, glm::length(offset - path * Clamp01(glm::dot(offset, path) / glm::dot(path, path))));
  }
  return least;
}

void Flick(playtest::Player& player, Vec2 disc, Vec2 push) {
  const auto onScreen = [](Vec2 point) { return Vec2(Camera::Main()->WorldToScreen({point, kPlayDepth})); };
  player.Down(onScreen(disc));
  player.Glide(onScreen(disc - push), 0.3f);
  player.Step(2);
  player.Shot("aim");
  player.Up();
}

}  // namespace

void WaitForKickOff(playtest::Player& player) {
  player.WaitUntil("the kick-off", [] { return playerController::canShoot; });
  player.Wait(0.7f);
}

void ShootAtGoal(playtest::Player& player) {
  const Vec2 ball = FindTagged("ball")->Position2D();
  // Starts below any real room, so a shot is picked even when all are blocked and their room is
  // negative.
  float mostRoom = -kFar;
  Vec2 from{0}, direction{0};
  for (const auto& unit : FindAllTagged("Player")) {
    const Vec2 disc = unit->Position2D();
    for (float y = -2.5f; y <= 2.5f; y += 0.1f) {
      const Vec2 target = Goal() + Vec2(0, y);
      // Where the disc's centre is as it strikes the ball: opposite the target, so that the ball
      // leaves towards it.
      const Vec2 contact = ball - Normalized(target - ball) * kTouching;
      // The tightest margin counts: a ball path clear by 3 gives 1.4, a disc path clear by 3.5
      // gives 1.5 and y = 1 gives 1.8, so room is 1.4.
      const float room =
          std::min({Clearance(ball, target) - kTouching, Clearance(disc, contact) - 2, 2.8f - std::abs(y)});
      if (room <= mostRoom) continue;
      mostRoom = room;
      from = disc;
      direction = Normalized(contact - disc);
    }
  }
  Flick(player, from, direction * Game::maxDistance);
}

void ShootWide(playtest::Player& player) { Flick(player, FindTagged("Player")->Position2D(), -Normalized(Goal())); }

void PlayBot(playtest::Player& player) {
  player.LookAt("title");
  player.TapControl("Help");
  player.LookAt("help");
  player.TapControl("Start");
  WaitForKickOff(player);
  player.TapControl("Pause");
  player.LookAt("pause");
  player.TapControl("Resume");

  player.BeginAction();
  bool mirrored = false;
  while (Game::level <= kGoals) {
    player.Expect(Game::playerHealth > 0, "a life to be left");
    mirrored |= Goal().x < 0;
    ShootAtGoal(player);
    // A miss just runs out this wait, and the loop shoots again while lives last.
    if (player.WaitAtMost(5, [] { return Game::goalHappened; })) {
      player.Wait(1.8f);
      player.Shot("goal");
    }
    WaitForKickOff(player);
  }
  player.EndAction();
  player.Expect(mirrored, "a mirrored layout");

  while (Game::playerHealth > 0) {
    WaitForKickOff(player);
    ShootWide(player);
    player.Wait(5.6f);
    player.Shot("miss");
  }
  player.WaitForControl("PlayAgain");
  player.LookAt("end");
  player.Expect(Game::instance->gameEndRecord->text == "10", "the end panel to show 10");
  player.Expect(hub::Registry().GetActiveGameBestScore() == kGoals, "a best of 10");
}

}  // namespace ricochetcourt
