/*
 * Shared steps for the slab tests: they start a run, place a slab at an exact offset, lose the run
 * and count what the app was told. StopAt goes through the game's own SpawnCube, so the drop is
 * judged by the real rules without timing a tap.
 */
#pragma once

#include "engine/frame/time.h"
#include "games/slabtower/game_manager.h"
#include "games/slabtower/menus/menu_manager.h"
#include "tests/bots/slabtower_bot.h"
#include "tests/support/test_player.h"

namespace slabtower {

using SlabTower::GameManager;
using SlabTower::MenuType;
using SlabTower::MovingCube;

inline GameManager& Game() { return *engine::Find<GameManager>(); }
inline MenuType CurrentMenu() { return SlabTower::MenuManager::Instance()->GetCurrentMenu(); }
inline int Reports(playtest::Player& player) { return player.App().CountCalls(R"("SlabTower" "Score: ")"); }
inline int Buzzes(playtest::Player& player) { return player.App().CountCalls("vibrate 20 ms"); }

inline void StartRun(playtest::Player& player) {
  player.WaitForControl("Settings");
  player.Tap(kThumb);
}

// Puts the sliding slab exactly that far from the top of the tower, and stops it there.
inline void StopAt(float hangover) {
  engine::Object& slab = MovingCube::CurrentCube->Owner();
  // Slabs slide along alternating axes, so the offset must go on the current one and leave the
  // other as it was.
  const int axis = MovingCube::CurrentCube->Axis();
  engine::Vec3 position = slab.Position();
  position[axis] = MovingCube::LastCube->Owner().Position()[axis] + hangover;
  slab.Teleport(position);
  Game().SpawnCube();
}

// Needs a run whose revive is still unspent: after a second loss no offer opens, and there would
// be no Decline to tap.
inline void LoseRun(playtest::Player& player) {
  Miss(player);
  player.TapControl("Decline");
  player.WaitForControl("PlayAgain");
}

}  // namespace slabtower
