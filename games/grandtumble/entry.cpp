/*
 * Describes the game to the hub: the scene it starts in, a builder for each of its two scenes, and
 * the coin manager's function for crediting rewards.
 */
#include "games/grandtumble/entry.h"

#include "games/grandtumble/layout/scenes.h"
#include "games/grandtumble/managers/coin_manager.h"
#include "games/grandtumble/names.h"

namespace grandtumble {

hub::GameEntry Entry() {
  using namespace GrandTumble;
  return {.name = kGameScene,
          .scenes = {{kGameScene, layout::BuildGameScene}, {kStoreScene, layout::BuildStoreScene}},
          .creditReward = &CoinManager_GrandTumble::CreditReward};
}

}  // namespace grandtumble
