#pragma once

#include "games/slabtower/menus/menu.h"
#include "games/slabtower/singleton.h"
#include "kits/menus/menu_stack.h"

namespace SlabTower {

// The stack of menus. It and the menus under it live through the scene's reloads, until the player leaves the game.
class MenuManager : public Singleton<MenuManager>, public kits::MenuStack<Menu> {
  void OnStart() override;
};

// The back key: it closes a side menu, or asks whether to quit.
class MenuInput : public engine::Component {
  void OnWake() override { _menu = Get<MenuManager>(); }
  void OnFrame() override;

  engine::Handle<MenuManager> _menu;
};

}  // namespace SlabTower
