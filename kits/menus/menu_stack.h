#pragma once

#include <map>
#include <vector>

#include "kits/menus/menu.h"

namespace kits {

// A game's menus, opened on top of one another. GameMenu is a Menu with a field `_type` of the game's enum, which has a
// value `None` and, in its namespace, a function `NameOf`.
template <class GameMenu>
class MenuStack {
 public:
  using Type = decltype(GameMenu::_type);

  std::vector<engine::Handle<GameMenu>> _menus;

  // Of the top menu or, once the stack is empty, of the one closed last.
  Type GetCurrentMenu() const { return _currentMenu; }
  bool MenuExist(Type type) const { return _menuTable.contains(type); }
  engine::Handle<GameMenu> GetMenu(Type type) const { return MenuExist(type) ? _menuTable.at(type) : nullptr; }

  // Also hides them.
  void RegisterAllMenus() {
    for (const auto& menu : _menus) {
      RegisterMenu(*menu);
      menu->HideAtOnce();
    }
    engine::log::Info("Successfully registered all menus.");
  }

  // A menu that is open already is pushed a second time.
  void OpenMenu(Type type) {
    if (type == Type::None) return;
    const engine::Handle<GameMenu> menu = GetMenu(type);
    if (!menu) {
      engine::log::Warning("You are trying to open a Menu {} that has not been registered.", NameOf(type));
      return;
    }
    menu->SetEnable();
    _menuStack.push_back(menu);
    _currentMenu = type;
  }

  void CloseMenu() {
    if (_menuStack.empty()) {
      engine::log::Warning("MenuController CloseMenu ERROR: No menus in stack!");
      return;
    }
    const engine::Handle<GameMenu> top = _menuStack.back();
    _menuStack.pop_back();
    top->SetDisable();
    if (!_menuStack.empty()) _currentMenu = _menuStack.back()->_type;
  }

  void SwitchMenu(Type type) {
    CloseMenu();
    OpenMenu(type);
  }

 private:
  void RegisterMenu(GameMenu& menu) {
    if (menu._type == Type::None) {
      engine::log::Warning("You are trying to register a {} type menu that has not allowed.", NameOf(menu._type));
    } else if (!_menuTable.emplace(menu._type, menu).second) {
      engine::log::Warning("You are trying to register a Menu {} that has already been registered.",
                           NameOf(menu._type));
    }
  }

  std::map<Type, engine::Handle<GameMenu>> _menuTable;
  std::vector<engine::Handle<GameMenu>> _menuStack;
  Type _currentMenu = Type::None;
};

}  // namespace kits
