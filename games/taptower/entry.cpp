/*
 * Describes the game to the hub: its name, its one scene with the function that builds it, and its
 * save file.
 */
#include "games/taptower/entry.h"

#include "games/taptower/layout/ball.h"
#include "games/taptower/layout/scene.h"
#include "games/taptower/save/save_system.h"

namespace taptower {

hub::GameEntry Entry() {
  const auto build = [] { TapTower::layout::BuildScene(TapTower::layout::ProbeDrive); };
  return {.name = "TapTower", .scenes = {{"TapTower", build}}, .files = {TapTower::SavePaths::SaveFile()}};
}

}  // namespace taptower
