#pragma once

#include <algorithm>

#include "kits/managers/wallet.h"

namespace BladeToss {

// The wallet, which is Puddle Hop's too.
class CoinManager_BT : public kits::GameWallet<CoinManager_BT> {
 public:
  static constexpr std::string_view PPK_COINS = "PEBBLE_COINS";

  void ResetCoins() { Reset(); }

  // A claimed reward is counted in coin by coin. If that is cut short, the rest is paid at once.
  void Promise(int amount) { promised_ += amount; }
  void PayAllPromised() { PayPromised(promised_); }

  void PayPromised(int atMost) {
    const int amount = std::min(atMost, promised_);
    promised_ -= amount;
    if (amount > 0) AddCoins(amount);
  }

 private:
  void OnQuit() override { PayAllPromised(); }
  void OnDestroyed() override { PayAllPromised(); }

  int promised_ = 0;
};

}  // namespace BladeToss
