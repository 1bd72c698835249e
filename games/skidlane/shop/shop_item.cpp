/*
 * Unlocks a skin at start if it is free or on the stored list, and on purchase, when the shop
 * handler records and charges it.
 */
#include "games/skidlane/shop/shop_item.h"

#include "games/skidlane/shop/shop_handler.h"

namespace SkidLane {

using namespace engine;

void ShopItem::OnWake() {
  sprite = Get<Sprite>();
  // Taken on wake, before the shop handler can enlarge the skin, because it derives its sizes from
  // this one.
  originalScale = Owner().LocalScale();
}

void ShopItem::OnStart() {
  if (unlockedByDefault || ShopHandler::instance->IsBought(Owner().name)) Unlock();
}

void ShopItem::Buy() {
  Unlock();
  ShopHandler::instance->UnlockShopItem(*this);
}

void ShopItem::Unlock() {
  unlocked = true;
  sprite->color = kWhite;
}

}  // namespace SkidLane
