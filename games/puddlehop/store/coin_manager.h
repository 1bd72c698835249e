#pragma once

#include "kits/rewards/gift_wallet.h"

namespace PuddleHop {

// The wallet, which Blade Toss shares.
class CoinManager : public kits::GiftWallet<CoinManager> {
 public:
  static constexpr std::string_view PPK_COINS = "PEBBLE_COINS";

  int currentCoins() const { return Coins(); }
};

}  // namespace PuddleHop
