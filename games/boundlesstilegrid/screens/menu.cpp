/*
 * Sets the menu's logo transparent and its buttons off to either side, then fades and slides them
 * in, at the start and each time ScenesManager shows the menu.
 */
#include "games/boundlesstilegrid/screens/menu.h"

#include "engine/animation/tween.h"
#include "games/boundlesstilegrid/screens/scenes_manager.h"

namespace BoundlessTileGrid {

using namespace engine;

namespace {

constexpr float kOffScreen = 800;
constexpr float kEntranceSeconds = 0.5f;
constexpr float kButtonDelay = 0.33f;

}  // namespace

void Menu::OnStart() {
  // The first menu is open from the start without a sceneShown event, so its entrance is played
  // here directly.
  Prepare();
  In();
  Subscribe(ScenesManager::ins->sceneShown, [this](ScenesManager::Scene shown) {
    if (shown != ScenesManager::Scene::Menu) return;
    Prepare();
    In();
  });
}

void Menu::Prepare() {
  logo->SetAlpha(0);
  playButton->offset.x = -kOffScreen;
  settingsButton->offset.x = kOffScreen;
}

void Menu::In() {
  FadeTo(logo, 1, kEntranceSeconds).Ease(Ease::InOutCubic);
  for (const auto& button : {playButton, settingsButton}) {
    SlideTo(button, {0, button->offset.y}, kEntranceSeconds).Ease(Ease::InOutCubic).Delay(kButtonDelay);
  }
}

}  // namespace BoundlessTileGrid
