#pragma once

#include "games/orbmeld/board/coin.h"
#include "games/orbmeld/layout/ball_looks.h"
#include "games/orbmeld/shop/ball_set_shop.h"

// What is made while the game runs.
namespace orbmeld::layout {

Coin_OM& Coin(engine::Object& object);

BallSetManager_OM::BallSetShopItemList BallSets();

// Only the look of a ball, on a floor at that height in the world.
engine::Model& DressAsBall(engine::Object& object, BallLook look, BallType_OM type, float floorHeight);

}  // namespace orbmeld::layout
