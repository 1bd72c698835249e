/*
 * Hands the hub the game's name, its single scene with the function that builds it, and its reward
 * callback.
 */
#include "games/orbmeld/entry.h"

#include "games/orbmeld/gearkit.h"
#include "games/orbmeld/layout/scene.h"

namespace orbmeld {

hub::GameEntry Entry() {
  return {.name = "OrbMeld",
          .scenes = {{"OrbMeld", layout::BuildScene}},
          .creditReward = Gearkit::CoinManager_OM::CreditReward};
}

}  // namespace orbmeld
