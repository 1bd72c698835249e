#pragma once

#include "games/orbmeld/shop/item_carousel.h"
#include "games/orbmeld/shop/shop_item.h"

namespace orbmeld {

// Shows a shop's entries on the carousel, and buys or selects the centred one. The models are its object's only
// children, in the order of the list, and on its layer: the one that the carousel's camera draws.
template <class T>
class ShopItemScroller_OM : public ItemCarousel {
 public:
  const ShopItem_OM<T>& CurrentItem() const { return ItemOf(*currentCharacter); }

  void UnlockItem() {
    if (!CurrentItem().Unlock()) return;
    OfferSelection();
    Sounds::Play(&Sounds::unlock);
  }

  void SelectItem() { ShopItemManager().SetCurrentItemIndex(CurrentItem().ItemSequenceNumber); }

 private:
  using Sounds = Gearkit::SoundManager_OM;

  virtual ShopItemManager_OM<T>& ShopItemManager() const = 0;

  void OnStart() override {
    itemList = ShopItemManager().ShopItems();
    for (ShopItem_OM<T>& item : itemList) {
      item.ItemSequenceNumber = static_cast<int>(listCharacter.size());
      listCharacter.emplace_back(engine::Spawn(item.model, {.parent = Owner()}));
    }
    Arrange(ShopItemManager().CurrentItemIndex());
  }

  void OnSnap() override { Sounds::Play(&Sounds::tick); }
  kits::Ware WareOf(const engine::Object& model) const override { return ItemOf(model).AsWare(); }
  int Balance() const override { return Gearkit::CoinManager_OM::Instance->Coins(); }

  const ShopItem_OM<T>& ItemOf(const engine::Object& model) const { return itemList[model.SiblingIndex()]; }

  std::vector<ShopItem_OM<T>> itemList;
};

}  // namespace orbmeld
