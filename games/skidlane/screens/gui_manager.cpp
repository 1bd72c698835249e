/*
 * Opens the shop by way of its handler, which also saves the game state, and the main menu by
 * setting that state directly.
 */
#include "games/skidlane/screens/gui_manager.h"

#include "games/skidlane/shop/shop_handler.h"

namespace SkidLane {

using namespace engine;

void GUIManager::ShowShopGUI() { ShopHandler::instance->Activate(); }

void GUIManager::ShowMainMenuGUI() {
  VarnelGameManager::instance->gameState = VarnelGameManager::GameState::menu;
  mainMenuGUI->Owner().SetActive(true);
}

}  // namespace SkidLane
