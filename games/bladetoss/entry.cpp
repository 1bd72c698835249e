#include "games/bladetoss/entry.h"

#include "games/bladetoss/layout/scenes.h"
#include "games/bladetoss/names.h"
#include "games/bladetoss/store/coin_manager.h"

namespace bladetoss {

using namespace BladeToss;
namespace {

// The scene starts afresh, so that it shows the new balance.
bool CreditReward(int amount) {
  if (!CoinManager_BT::CreditReward(amount)) return false;
  engine::scenes::Reload();
  return true;
}

}  // namespace

hub::GameEntry Entry() {
  return {
      .name = kMainScene,
      .scenes = {{kMainScene, BuildMainScene}, {kStoreScene, BuildStoreScene}},
      .creditReward = CreditReward,
  };
}

}  // namespace bladetoss
