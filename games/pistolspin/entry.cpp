/*
 * Gives the hub the game's name, its one scene under that name, and the wallet's handler for
 * credits.
 */
#include "games/pistolspin/entry.h"

#include "games/pistolspin/layout/scene.h"
#include "games/pistolspin/names.h"
#include "games/pistolspin/shop/wallet.h"

namespace pistolspin {

using namespace PistolSpin;

hub::GameEntry Entry() {
  return {.name = kGameName, .scenes = {{kGameName, BuildScene}}, .creditReward = Wallet::CreditReward};
}

}  // namespace pistolspin
