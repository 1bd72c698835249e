#pragma once

#include <string>
#include <vector>

#include "engine/scene/spawn.h"
#include "engine/storage/preferences.h"
#include "games/orbmeld/gearkit.h"
#include "kits/skins/ware.h"

namespace orbmeld {

// One entry of a shop that sells things of type T.
template <class T>
struct ShopItem_OM {
  T purchaseObject;
  int price = 0;
  std::string itemName;  // the preference key of its ownership, which no other game may share
  bool isFree = false;
  engine::Template<> model;    // what the carousel shows
  int ItemSequenceNumber = 0;  // set on the carousel's copies

  const T& PurchaseObject() const { return purchaseObject; }
  int Price() const { return price; }
  const std::string& ItemName() const { return itemName; }
  bool IsFree() const { return isFree; }

  kits::Ware AsWare() const { return {ItemName(), Price(), IsFree()}; }
  bool IsUnlocked() const { return AsWare().IsOwned(); }
  // Whether it is owned afterwards.
  bool Unlock() const { return AsWare().Buy(*Gearkit::CoinManager_OM::Instance); }
};

// A shop's list, and the choice of its current entry.
template <class T>
class ShopItemManager_OM : public engine::Component {
 public:
  static constexpr std::string_view CURRENT_ITEM_KEY = "GEARKIT_CURRENT_ITEM";

  int defaultItemIndex = 0;  // of a free entry

  virtual const std::vector<ShopItem_OM<T>>& ShopItems() const = 0;

  // As stored, even if that is outside the list.
  int CurrentItemIndex() const { return engine::prefs::GetInt(CURRENT_ITEM_KEY, defaultItemIndex); }
  // Ignores an index outside the list.
  void SetCurrentItemIndex(int index) {
    if (IsInList(index)) kits::ChooseSkin(CURRENT_ITEM_KEY, index);
  }

  // The default entry stands in for one that is not there.
  const ShopItem_OM<T>& GetCurrentShopItem() const {
    const int index = CurrentItemIndex();
    if (IsInList(index)) return ShopItems()[index];
    engine::log::Error("IndexOutOfRangeException, There is no item at the: {} index in the Shop Item List.", index);
    return ShopItems()[defaultItemIndex];
  }
  const T& GetCurrentPurchaseObject() const { return GetCurrentShopItem().PurchaseObject(); }

 private:
  bool IsInList(int index) const { return index >= 0 && index < std::ssize(ShopItems()); }
};

}  // namespace orbmeld
