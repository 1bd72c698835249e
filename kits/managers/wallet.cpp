/*
 * Loads a coin balance from the preference store and writes each change back before announcing it.
 */
#include "kits/managers/wallet.h"

#include <algorithm>
#include <limits>

#include "engine/storage/preferences.h"

namespace kits {

namespace {
using Limits = std::numeric_limits<int>;
}

void Wallet::Reset() { _coins = engine::prefs::GetIntWithin(key_, 0, Limits::max(), initialCoins); }

void Wallet::Store(std::int64_t balance) {
  // The sum arrives in 64 bits, so 2147483647 plus 1 stays at 2147483647 instead of overflowing.
  _coins = static_cast<int>(std::clamp<std::int64_t>(balance, Limits::min(), Limits::max()));
  engine::prefs::SetInt(key_, _coins);
  updated_(_coins);
}

}  // namespace kits
