/*
 * Shows and hides menus, and turns the back key into moves on their stack. An animated menu is
 * switched off only when its elements have played out, others at once. The controller registers
 * the menus and opens the title as it wakes, and then polls the key.
 */
#include "games/winghoop/menus/menu_controller.h"

#include <array>

#include "engine/input/input.h"
#include "hub/core/loader/dont_destroy_destroyer.h"

namespace winghoop {

using namespace engine;

std::string_view NameOf(MenuType type) {
  constexpr std::array kNames = {"None",          "Main",     "Credit", "Gameplay", "Exit",
                                 "CompleteStage", "GameOver", "Pause",  "Setting",  "Revive"};
  // Indexed by the enum's value, so the names must keep its order; at() throws if one is missing
  // at the end.
  return kNames.at(static_cast<std::size_t>(type));
}

void MenuTweening::SetDisableGameobject() {
  PlayTweenDisable([this] { Owner().SetActive(false); });
}

void Menu::SetEnable() {
  // A menu that is still on its way out starts afresh: switching it off ends the wait that would hide it.
  if (_menuTweening && _menuTweening->IsHiding()) HideAtOnce();
  Owner().SetActive(true);
}

void Menu::SetDisable() {
  if (_useAnimation) {
    _menuTweening->SetDisableGameobject();
  } else {
    HideAtOnce();
  }
}

void MenuController::OnWake() {
  // A second copy must stop here, before it opens another title.
  if (!KeepFirstCopy()) return;
  hub::DontDestroyDestroyer::Instance->AddChild(Owner());
  RegisterAllMenus();
  OpenMenu(MenuType::Main);
}

void MenuController::OnFrame() {
  if (!input::KeyPressed(Key::Back)) return;
  const MenuType current = GetCurrentMenu();
  if (current == MenuType::Main) {
    OpenMenu(MenuType::Exit);
  } else if (current == MenuType::Credit || current == MenuType::Setting) {
    CloseMenu();
  }
}

}  // namespace winghoop
