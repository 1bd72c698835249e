#pragma once

#include <string>
#include <string_view>

#include "kits/managers/wallet.h"

namespace kits {

// Something that is bought once, with coins, and then owned for good.
struct Ware {
  std::string key;  // of the preference that holds 1 once it is bought
  int price = 0;
  bool isFree = false;

  bool IsOwned() const;
  // Whether it is owned afterwards. What is owned already costs nothing.
  bool Buy(Wallet& wallet) const;
};

// A character's name as its key.
std::string UpperCased(std::string name);

// The skin chosen under that key. Since games share keys, the stored index may lie outside the list: this is the
// nearest one inside it.
int ChosenSkin(std::string_view key, std::size_t skinCount);
// Also has the store written to disk.
void ChooseSkin(std::string_view key, int index);

}  // namespace kits
