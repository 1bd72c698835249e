#pragma once

#include "kits/managers/wallet.h"

namespace PuddleHop {

// The wallet, which Blade Toss shares. It also keeps what is left of a gift while that is counted in, so that none of
// it is lost if the count is cut short.
class CoinManager : public kits::GameWallet<CoinManager> {
 public:
  static constexpr std::string_view PPK_COINS = "PEBBLE_COINS";

  int currentCoins() const { return Coins(); }

  void PromiseGift(int amount) { unpaidGift_ += amount; }
  void PayGiftCoin() { PayGift(std::min(1, unpaidGift_)); }
  void SettleGift() { PayGift(unpaidGift_); }

 private:
  // An app in the background may be ended without another word.
  void OnFocus(bool focused) override {
    if (!focused) SettleGift();
  }
  void OnDestroyed() override { SettleGift(); }

  void PayGift(int amount) {
    if (amount == 0) return;
    unpaidGift_ -= amount;
    AddCoins(amount);
  }

  int unpaidGift_ = 0;
};

}  // namespace PuddleHop
