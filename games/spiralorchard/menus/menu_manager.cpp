/*
 * Shows and hides single screens, opens the first two at the start and answers the back key.
 * MenuInput asks the stack which menu is on top and opens or closes accordingly.
 */
#include "games/spiralorchard/menus/menu_manager.h"

#include <array>

#include "engine/input/input.h"

namespace spiralorchard {

using namespace engine;

std::string_view NameOf(MenuType type) {
  // Must list the names in the order of MenuType. A value outside the list makes at() throw.
  constexpr std::array kNames = {"None",     "Main",  "Credit",  "Gameplay",  "Exit", "CompleteStageMenu",
                                 "GameOver", "Pause", "Setting", "ReviveMenu"};
  return kNames.at(static_cast<std::size_t>(type));
}

void Menu::OnWake() {
  _canvas = Get<Canvas>();
  _menuAnimation = Get<MenuAnimation>();
}

void Menu::SetEnable() {
  _canvas->SetEnabled(true);
  if (_useAnimation) _menuAnimation->PlayShowUI();
}

void Menu::SetDisable() {
  if (!_useAnimation) return DisableCanvas();
  // The canvas stays visible until the hiding animation has ended.
  _menuAnimation->SetDisable([this] { DisableCanvas(); });
}

void MenuManager::OnStart() {
  RegisterAllMenus();
  OpenMenu(MenuType::Gameplay);
  OpenMenu(MenuType::Main);
}

// Menus not named here, such as the settings and the end cards, ignore the key.
void MenuInput::OnFrame() {
  if (!input::KeyPressed(Key::Back)) return;
  const MenuType current = _menu->GetCurrentMenu();
  if (current == MenuType::Main) {
    _menu->OpenMenu(MenuType::Exit);
  } else if (current == MenuType::Credit || current == MenuType::Exit) {
    _menu->CloseMenu();
  } else if (current == MenuType::Gameplay) {
    time::SetScale(0);
    _menu->OpenMenu(MenuType::Pause);
  }
}

}  // namespace spiralorchard
