/*
 * Shows and hides menus, with or without an animation, and ties a button to a single listener.
 */
#include "kits/menus/menu.h"

namespace kits {

using namespace engine;

void Menu::SetDisable() {
  if (_useAnimation) {
    // The menu stays visible until the tweens are over, and opening it again before then drops
    // this call.
    Get<MenuAnimation>()->PlayTweenDisable([this] { HideAtOnce(); });
  } else {
    HideAtOnce();
  }
}

void Menu::OnButtonPressed(Handle<Button> button, std::function<void()> buttonListener) {
  if (!button) {
    log::Warning("There is a 'Button' that is not attached to the '{}' script,  but a script is trying to access it.",
                 Owner().name);
    return;
  }
  button->clicked.Clear();
  button->clicked.Add(*this, std::move(buttonListener));
}

void CanvasMenu::SetEnable() {
  Get<Canvas>()->SetEnabled(true);
  if (_useAnimation) Get<MenuAnimation>()->PlayTweenEnable();
}

}  // namespace kits
