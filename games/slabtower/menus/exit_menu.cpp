/*
 * Wires the two answers once at the start, and locks a button as soon as it is pressed, so that
 * one answer isn't taken twice.
 */
#include "games/slabtower/menus/exit_menu.h"

#include "engine/frame/lifecycle.h"
#include "games/slabtower/menus/menu_manager.h"

namespace SlabTower {

void ExitMenu::OnStart() {
  OnButtonPressed(_yesButton, [this] { YesButtonPressed(); });
  OnButtonPressed(_noButton, [this] { NoButtonPressed(); });
}

void ExitMenu::SetEnable() {
  Menu::SetEnable();
  // No leaves its button locked, so each showing has to unlock it again.
  _yesButton->interactable = true;
  _noButton->interactable = true;
}

void ExitMenu::YesButtonPressed() {
  _yesButton->interactable = false;
  engine::lifecycle::Quit();
}

void ExitMenu::NoButtonPressed() {
  _noButton->interactable = false;
  MenuManager::Instance()->CloseMenu();
}

}  // namespace SlabTower
