/*
 * Each late frame, copies the art of the shop's item in use onto the car's sprite, or hides it
 * while the shop is open.
 */
#include "games/skidlane/car/car_sprite.h"

#include "games/skidlane/run/varnel_game_manager.h"
#include "games/skidlane/shop/shop_handler.h"

namespace SkidLane {

using namespace engine;

void CarSprite::OnLateFrame() {
  const bool isShopOpen = VarnelGameManager::instance->IsShopOpen();
  if (!isShopOpen) spriteRend->art = ShopHandler::instance->shopItemToUse->sprite->art;
  spriteRend->SetEnabled(!isShopOpen);
}

}  // namespace SkidLane
