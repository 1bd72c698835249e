/*
 * Keeps purchases and the chosen skin in the preferences, where a ware counts as bought only if
 * its key holds exactly 1.
 */
#include "kits/skins/ware.h"

#include "engine/storage/preferences.h"

namespace kits {

using namespace engine;

namespace {
constexpr int kBought = 1;
}

bool Ware::IsOwned() const { return isFree || prefs::GetInt(key) == kBought; }

bool Ware::Buy(Wallet& wallet) const {
  if (IsOwned()) return true;
  if (wallet.Coins() < price) return false;
  // Both changes reach the disk in one write.
  prefs::SetInt(key, kBought);
  wallet.RemoveCoins(price);
  prefs::Flush();
  return true;
}

std::string UpperCased(std::string name) {
  for (char& letter : name) {
    // Only a to z change; other bytes, such as those of accented UTF-8 letters, stay.
    if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
  }
  return name;
}

int ChosenSkin(std::string_view key, std::size_t skinCount) {
  // With 4 skins a stored 9 gives 3 and a stored -2 gives 0. The max comes last, so an empty list
  // gives 0, not -1.
  return std::max(0, std::min(prefs::GetInt(key), static_cast<int>(skinCount) - 1));
}

void ChooseSkin(std::string_view key, int index) {
  prefs::SetInt(key, index);
  prefs::Flush();
}

}  // namespace kits
