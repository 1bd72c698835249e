#pragma once

#include <string_view>

#include "games/winghoop/menus/singleton.h"
#include "kits/menus/menu_stack.h"

namespace winghoop {

enum class MenuType { None, Main, Credit, Gameplay, Exit, CompleteStage, GameOver, Pause, Setting, Revive };

std::string_view NameOf(MenuType type);

// Plays a menu's elements out, and then switches the menu off.
class MenuTweening : public kits::MenuAnimation {
 public:
  void SetDisableGameobject();
};

// A screen that is shown by switching its object on. Its elements then play their own show tweens.
class Menu : public kits::Menu {
 public:
  explicit Menu(MenuType type) : _type(type) {}

  MenuType _type;

  void SetEnable() override;
  void SetDisable() override;
  void HideAtOnce() override { Owner().SetActive(false); }

 private:
  void OnWake() override { _menuTweening = Get<MenuTweening>(); }

  engine::Handle<MenuTweening> _menuTweening;
};

// The stack of screens and the back key. It outlives the scene's reloads, until the player leaves the game.
class MenuController : public Singleton<MenuController>, public kits::MenuStack<Menu> {
 public:
  static constexpr char kName[] = "MenuController";

 private:
  // After the ball's input, so that a tap and the back key in one frame cannot both act on the title.
  int Priority() const override { return 1; }
  void OnWake() override;
  void OnFrame() override;
};

}  // namespace winghoop
