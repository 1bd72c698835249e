#pragma once

#include <algorithm>

#include "kits/managers/wallet.h"

namespace kits {

// A wallet that also keeps what is left of a gift while that is being counted, so that none of it is lost if the count
// is cut short.
template <class Self>
class GiftWallet : public GameWallet<Self> {
 public:
  void PromiseGift(int amount) { unpaidGift_ += amount; }
  void PayGiftCoin() { PayGift(std::min(1, unpaidGift_)); }
  void SettleGift() { PayGift(unpaidGift_); }

 private:
  // An app in the background may be ended without another word.
  void OnFocus(bool focused) override {
    if (!focused) SettleGift();
  }
  void OnQuit() override { SettleGift(); }
  void OnDestroyed() override { SettleGift(); }

  void PayGift(int amount) {
    if (amount == 0) return;
    unpaidGift_ -= amount;
    this->AddCoins(amount);
  }

  int unpaidGift_ = 0;
};

}  // namespace kits
