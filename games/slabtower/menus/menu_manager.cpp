/*
 * Opens the main menu once the menus are registered, and answers the back key according to the
 * current menu.
 */
#include "games/slabtower/menus/menu_manager.h"

#include "engine/input/input.h"
#include "games/slabtower/sound/sound_manager.h"
#include "hub/core/loader/dont_destroy_destroyer.h"

namespace SlabTower {

void MenuManager::OnStart() {
  RegisterAllMenus();
  hub::DontDestroyDestroyer::Instance->AddChild(Owner());
  OpenMenu(MenuType::Main);
}

void MenuInput::OnFrame() {
  if (!engine::input::KeyPressed(engine::Key::Back)) return;

  switch (_menu->GetCurrentMenu()) {
    case MenuType::Main:
      SoundManager::Instance()->PlayAudio(AudioType::POP);
      _menu->OpenMenu(MenuType::Exit);
      break;
    case MenuType::Credit:
    case MenuType::Setting:
    case MenuType::Rate:
      SoundManager::Instance()->PlayAudio(AudioType::POP);
      _menu->CloseMenu();
      break;
    // Elsewhere the key does nothing. In Pause, for example, closing the menu here would leave the
    // time scale at 0, which ResumeButtonPressed restores.
    default: break;
  }
}

}  // namespace SlabTower
