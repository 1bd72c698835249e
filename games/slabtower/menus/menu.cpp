/*
 * Gives the menus' buttons a common click sound by wrapping each listener, and turns a MenuType
 * into its name.
 */
#include "games/slabtower/menus/menu.h"

#include <array>

#include "games/slabtower/sound/sound_manager.h"

namespace SlabTower {

std::string_view NameOf(MenuType type) {
  // Indexed by the enum's value, so the order must match MenuType; at() throws for a value past
  // Rate.
  constexpr std::array kNames = {"None",     "Main",  "Credit",  "Gameplay", "Exit",    "CompleteStage",
                                 "GameOver", "Pause", "Setting", "Revive",   "Loading", "Rate"};
  return kNames.at(static_cast<std::size_t>(type));
}

void Menu::OnButtonPressed(engine::Handle<engine::Button> button, std::function<void()> buttonListener) {
  CanvasMenu::OnButtonPressed(button, [listener = std::move(buttonListener)] {
    SoundManager::Instance()->PlayAudio(AudioType::POP);
    listener();
  });
}

}  // namespace SlabTower
