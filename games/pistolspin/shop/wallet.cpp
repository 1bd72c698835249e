/*
 * Keeps the balance in statics, so that any code can change it without a handle to the wallet.
 */
#include "games/pistolspin/shop/wallet.h"

#include "engine/storage/preferences.h"

namespace PistolSpin {

using namespace engine;

void Wallet::OnStart() {
  animation_ = Get<Animator>();
  sound_ = Get<Speaker>();
  text_ = Get<Text>();
  startCoins = coins = std::max(prefs::GetInt(COIN_KEY), 0);
  WalletUpdate();
}

void Wallet::AddCoins(int amount) {
  coins = SaturatingAdd(coins, amount);
  prefs::SetInt(COIN_KEY, coins);
  WalletUpdate();
}

void Wallet::removeCoins(int amount) {
  AddCoins(-amount);
  // After a purchase that leaves 40 coins, earning 25 counts as 25.
  startCoins = coins;
}

void Wallet::CoinBlast() {
  animation_->Play("CoinBlast");
  sound_->Play();
}

void Wallet::WalletUpdate() { text_->text = std::to_string(coins); }

bool Wallet::CreditReward(int amount) {
  // An empty text handle means that no wallet is present.
  if (!text_) return false;
  AddCoins(amount);
  return true;
}

}  // namespace PistolSpin
