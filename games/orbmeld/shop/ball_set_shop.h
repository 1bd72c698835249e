/*
 * Binds the generic shop to sets of balls: the manager supplies the entries and the scroller names
 * its manager, while storage, purchase and display run in the base templates.
 */
#pragma once

#include "games/orbmeld/balls/ball_set.h"
#include "games/orbmeld/shop/shop_item_scroller.h"

// The shop, as the game uses it: for sets of balls.
namespace orbmeld {

using BallSetShopItem_OM = ShopItem_OM<BallSet_OM>;

class BallSetManager_OM : public ShopItemManager_OM<BallSet_OM> {
 public:
  using BallSetShopItemList = std::vector<BallSetShopItem_OM>;

  BallSetShopItemList ballSetShopItems;

  const BallSetShopItemList& ShopItems() const override { return ballSetShopItems; }
};

class BallSetScroller_OM : public ShopItemScroller_OM<BallSet_OM> {
 public:
  engine::Handle<BallSetManager_OM> ballSetManager;

 private:
  // The base reads its list through this in OnStart, so ballSetManager must be set by then.
  BallSetManager_OM& ShopItemManager() const override { return *ballSetManager; }
};

}  // namespace orbmeld
