#pragma once

#include <functional>
#include <string_view>

#include "kits/menus/menu.h"

namespace SlabTower {

enum class MenuType {
  None,
  Main,
  Credit,
  Gameplay,
  Exit,
  CompleteStage,
  GameOver,
  Pause,
  Setting,
  Revive,
  Loading,
  Rate
};

std::string_view NameOf(MenuType type);

// One of the game's screens, on a canvas of its own.
class Menu : public kits::CanvasMenu {
 public:
  MenuType _type = MenuType::None;

  MenuType Type() const { return _type; }

 protected:
  // From now on the button clicks and calls that, and does nothing else.
  void OnButtonPressed(engine::Handle<engine::Button> button, std::function<void()> buttonListener);
};

}  // namespace SlabTower
