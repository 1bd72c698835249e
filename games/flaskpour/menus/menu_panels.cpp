/*
 * Leads from the menu to the mode choice and on to the level grid, and runs the sound button. A
 * click on that button changes just the setting; the icon follows through SoundStateChanged.
 */
#include "games/flaskpour/menus/menu_panels.h"

#include "games/flaskpour/toolbox/audio_manager.h"
#include "hub/services/ads/ad_manager.h"

namespace flaskpour {

using namespace engine;

void MenuPanel::OnClickPlay() { UIManager_Menu::Instance->_gameModePanel->Show(); }

void GameModePanel::OnClickButton(int mode) {
  LevelsPanel& levels = *UIManager_Menu::Instance->_levelsPanel;
  // mode is an index into kGameModes; the grid gets its difficulty before it is shown.
  levels.SetGameMode(kGameModes.at(mode));
  levels.Show();
}

void UIManager_Menu::OnStart() { hub::AdManager::instance->ShowBanner(); }

void SoundButton::OnWake() {
  _button = Get<Button>();
  _button->clicked.Add(*this, [] { AudioManager::SetIsSoundEnable(!AudioManager::IsSoundEnable()); });
}

void SoundButton::OnEnabled() {
  // Drawn afresh, since changes made while the button was disabled did not reach it.
  ShowSetting(AudioManager::IsSoundEnable());
  Subscribe(AudioManager::SoundStateChanged, &SoundButton::ShowSetting);
}

void SoundButton::OnDisabled() { Unsubscribe(AudioManager::SoundStateChanged); }

}  // namespace flaskpour
