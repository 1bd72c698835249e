/*
 * Gives the game a single place, reached through a static handle set on wake, from which its
 * screens are shown and hidden. Some screens are switched through their object's active flag,
 * others through their own Activate and Deactivate, so the two ways are not interchangeable.
 * Showing one screen here does not itself close another: the caller closes the old one, as the
 * main menu does before it opens the shop.
 */
#pragma once

#include "games/skidlane/screens/break_screens.h"
#include "games/skidlane/screens/end_screens.h"
#include "games/skidlane/screens/in_game_gui.h"
#include "games/skidlane/screens/main_menu_gui.h"
#include "games/skidlane/shop/shop_gui.h"

namespace SkidLane {

// Holds the screens, and switches them for the run's flow.
class GUIManager : public engine::Component {
 public:
  static inline engine::Handle<GUIManager> instance;

  engine::Handle<TutorialGUI> tutorialGUI;
  engine::Handle<PauseGUI> pauseGUI;
  engine::Handle<ShopGUI> shopGUI;
  engine::Handle<GameOverGUI> gameOverGUI;
  engine::Handle<MainMenuGUI> mainMenuGUI;
  engine::Handle<OneMoreChanceGUI> oneMoreChanceGUI;
  engine::Handle<InGameGUI> inGameGUI;

  void ShowInGameGUI() { inGameGUI->Owner().SetActive(true); }
  void ShowGameOverGUI() { gameOverGUI->Owner().SetActive(true); }
  void HideGameOverGUI() { gameOverGUI->Deactivate(); }
  void ShowTutorialGUI() { tutorialGUI->Activate(); }
  void HideTutorialGUI() { tutorialGUI->Deactivate(); }
  void ShowPauseGUI() { pauseGUI->Activate(); }
  void ShowOneMoreChanceGUI() { oneMoreChanceGUI->Activate(); }
  void HideOneMoreChanceGUI() { oneMoreChanceGUI->Deactivate(); }
  void ShowShopGUI();
  void ShowMainMenuGUI();

 private:
  void OnWake() override { instance = this; }
};

}  // namespace SkidLane
