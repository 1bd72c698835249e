#pragma once

#include <utility>

#include "kits/managers/wallet.h"

namespace GrandTumble {

// The wallet. A gift that has been promised is paid at the latest when the wallet closes.
class CoinManager_GrandTumble : public kits::GameWallet<CoinManager_GrandTumble> {
 public:
  static constexpr std::string_view PPK_COINS = "GRAND_TUMBLE_COINS";

  void PromiseGift(int coins) { unpaidGift_ += coins; }
  void PayGift() {
    if (unpaidGift_ > 0) AddCoins(std::exchange(unpaidGift_, 0));
  }

 private:
  void OnQuit() override { PayGift(); }
  void OnDestroyed() override { PayGift(); }

  int unpaidGift_ = 0;
};

}  // namespace GrandTumble
