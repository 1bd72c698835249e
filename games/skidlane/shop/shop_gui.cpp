/*
 * Mirrors the shop handler's selected item on the screen and carries out the buttons' actions on
 * it. The handler must have started before the first late frame here, since the selected item is
 * read without a check. The reward button at the end works apart from this screen: a click
 * disables it, and the stars are paid by a separate call.
 */
#include "games/skidlane/shop/shop_gui.h"

#include "engine/core/random.h"
#include "games/skidlane/run/score_handler.h"
#include "games/skidlane/screens/gui_manager.h"
#include "games/skidlane/shop/shop_handler.h"
#include "games/skidlane/sound/sounds_manager.h"

namespace SkidLane {

using namespace engine;

void ShopGUI::OnStart() {
  // Both stay hidden until the first late frame shows the one that fits the selected item.
  unlockButton->SetActive(false);
  playButton->SetActive(false);
}

void ShopGUI::OnLateFrame() {
  const ShopItem& item = *ShopHandler::instance->selectedItem;
  selectedItemText->text = item.Owner().name;
  selectedItemPriceText->text = std::to_string(item.price);
  specialPointsText->text = std::to_string(ScoreHandler::specialPoints());

  bottomSpecialPointImage->Owner().SetActive(!item.unlocked);
  selectedItemPriceText->Owner().SetActive(!item.unlocked);
  unlockButton->SetActive(!item.unlocked);
  playButton->SetActive(item.unlocked);
}

void ShopGUI::OnBackButtonClick() {
  SoundsManager::instance->PlayMenuButtonSound();
  GUIManager::instance->ShowMainMenuGUI();
  // Comes last, so the game state saved when the shop was opened replaces the menu state set by
  // the line before.
  ShopHandler::instance->Deactivate();
}

void ShopGUI::onUnlockButtonClick() {
  SoundsManager::instance->PlayMenuButtonSound();
  ShopItem& item = *ShopHandler::instance->selectedItem;
  // With a price of 50, 50 stars are enough, while 49 give only the click sound. The check belongs
  // here because Buy takes the price without one.
  if (!item.unlocked && ScoreHandler::specialPoints() >= item.price) item.Buy();
}

void ShopGUI::onPlayButtonClick() {
  OnBackButtonClick();
  // Closing the shop leaves the selection alone, so it can still be read here.
  ShopHandler::instance->SetShopItemToUse(ShopHandler::instance->selectedItem);
}

void GetCoinsButton::OnClick() {
  SoundsManager::instance->PlayMenuButtonSound();
  if (!_button) _button = Get<Button>();
  _button->interactable = false;
}

void GetCoinsButton::OnVideoWatched() {
  // The upper bound is left out: 10 and 20 pay from 10 to 19 stars.
  ScoreHandler::AddSpecialPoints(Random().Int(minCoinsToReward, maxCoinsToReward));
}

}  // namespace SkidLane
