#pragma once

#include <functional>

#include "kits/menus/menu_animation.h"

namespace kits {

// One screen of a MenuStack. A game's own base class adds `MenuType _type`.
class Menu : public engine::Component {
 public:
  bool _useAnimation = true;  // needs a MenuAnimation on the same object

  virtual void SetEnable() = 0;
  virtual void SetDisable();
  // Without any animation.
  virtual void HideAtOnce() = 0;

 protected:
  // Makes this the button's only listener.
  void OnButtonPressed(engine::Handle<engine::Button> button, std::function<void()> buttonListener);
};

// A menu that is shown by enabling the canvas of its object, so that its components run all the time.
class CanvasMenu : public Menu {
 public:
  void SetEnable() override;
  void HideAtOnce() override { DisableCanvas(); }
  void DisableCanvas() { Get<engine::Canvas>()->SetEnabled(false); }
};

}  // namespace kits
