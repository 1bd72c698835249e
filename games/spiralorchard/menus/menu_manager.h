#pragma once

#include <string_view>

#include "kits/menus/menu_stack.h"

namespace spiralorchard {

enum class MenuType { None, Main, Credit, Gameplay, Exit, CompleteStageMenu, GameOver, Pause, Setting, ReviveMenu };

std::string_view NameOf(MenuType type);

class MenuAnimation : public kits::MenuAnimation {
 public:
  void PlayShowUI() { PlayTweenEnable(); }
  void SetDisable(std::function<void()> onComplete) { PlayTweenDisable(std::move(onComplete)); }
};

// A screen on a canvas of its own.
class Menu : public kits::CanvasMenu {
 public:
  MenuType _type = MenuType::None;

  MenuType Type() const { return _type; }
  void SetEnable() override;
  void SetDisable() override;

 private:
  void OnWake() override;

  engine::Handle<MenuAnimation> _menuAnimation;
  engine::Handle<engine::Canvas> _canvas;
};

// The stack of screens. Every load begins with the title over the gameplay screen.
class MenuManager : public engine::Component, public kits::MenuStack<Menu> {
 public:
  static inline engine::Handle<MenuManager> Instance;

 private:
  // First, so that the gameplay screen is listening when the carried score is announced.
  int Priority() const override { return -1; }
  void OnWake() override { Instance = this; }
  void OnStart() override;
};

// The back key.
class MenuInput : public engine::Component {
 public:
  engine::Handle<MenuManager> _menu;

 private:
  // After the tower's input, so that a swipe and the back key in one frame cannot both act on the title.
  int Priority() const override { return 1; }
  void OnFrame() override;
};

}  // namespace spiralorchard
