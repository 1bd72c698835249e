/*
 * Ties the shared gift wallet to this game, with a coin key of its own.
 */
#pragma once

#include "kits/rewards/gift_wallet.h"

namespace GrandTumble {

class CoinManager_GrandTumble : public kits::GiftWallet<CoinManager_GrandTumble> {
 public:
  static constexpr std::string_view PPK_COINS = "GRAND_TUMBLE_COINS";
};

}  // namespace GrandTumble
