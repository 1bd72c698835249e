/*
 * Describes the game to the hub: its name, a builder for each of its two scenes, and the function
 * that credits rewards.
 */
#include "games/puddlehop/entry.h"

#include "games/puddlehop/layout/scenes.h"
#include "games/puddlehop/names.h"
#include "games/puddlehop/store/coin_manager.h"

namespace puddlehop {

using namespace PuddleHop;

hub::GameEntry Entry() {
  return {.name = "PuddleHop",
          .scenes = {{kGameScene, layout::BuildGameScene}, {kStoreScene, layout::BuildStoreScene}},
          .creditReward = &CoinManager::CreditReward};
}

}  // namespace puddlehop
