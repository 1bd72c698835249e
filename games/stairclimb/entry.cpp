#include "games/stairclimb/entry.h"

#include "engine/scene/find.h"
#include "games/stairclimb/climb/game_manager.h"
#include "games/stairclimb/layout/scene.h"
#include "games/stairclimb/panels/game_panel.h"
#include "games/stairclimb/progress/progress.h"

namespace stairclimb {

using namespace StairClimb;
using namespace engine;

namespace {

// The panel is hidden until play starts, and videos are watched before that.
bool CreditReward(int amount) {
  const Handle<GamePanel> panel = Find<GamePanel>(Search::All);
  if (!panel || !GameManager::Instance) return false;
  panel->UpdateDimond(amount);
  return true;
}

}  // namespace

hub::GameEntry Entry() {
  return {.name = "StairClimb",
          .scenes = {{"StairClimb", BuildScene}},
          .creditReward = CreditReward,
          .files = {Progress::kFileName}};
}

}  // namespace stairclimb
