/*
 * Hides the main menu's buttons while the player types a name, and brings them back once it is
 * chosen.
 */
#include "games/pistolspin/settings/start_menu.h"

#include "engine/storage/preferences.h"
#include "engine/ui/text_entry.h"
#include "games/pistolspin/run/main_menu.h"

namespace PistolSpin {

using namespace engine;

void StartMenu::OnStart() {
  mainMenu->Play("MainMenuButtonFlyOut");
  Owner().GetInChildren<TextEntry>()->BeginEditing();
}

void StartMenu::ChooseName() {
  prefs::SetString("Username", usernameTxt->text);
  // MainMenu reads the stored name only on waking.
  MainMenu::username = usernameTxt->text;
  mainMenu->Play("MainMenuButtonFlyIn");
}

}  // namespace PistolSpin
