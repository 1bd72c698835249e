/*
 * Drives the three switches shared by the pause and settings menus, and the button that closes
 * each menu. A press flips the setting through its manager, and then SetIconToggle redraws all
 * three icons from SaveData. As the icons follow the stored values and not the press, both menus
 * agree whenever they are enabled.
 */
#include "games/slabtower/menus/toggle_menus.h"

#include "engine/frame/time.h"
#include "games/slabtower/menus/menu_manager.h"
#include "games/slabtower/save_data.h"
#include "games/slabtower/sound/sound_manager.h"
#include "games/slabtower/sound/vibration_manager.h"
#include "hub/look/buttons.h"

namespace SlabTower {

using namespace engine;
using hub::look::KeyOf;

void ToggleMenu::OnStart() {
  // SetIconToggle dereferences these images, so they are looked up before its first call.
  _musicImage = KeyOf(*_toggleMusicButton).icon;
  _sfxImage = KeyOf(*_toggleSFXButton).icon;
  _vibrateImage = KeyOf(*_toggleVibrateButton).icon;

  OnButtonPressed(_toggleMusicButton, [this] { ToggleMusicButtonListener(); });
  OnButtonPressed(_toggleSFXButton, [this] { ToggleSFXButtonListener(); });
  OnButtonPressed(_toggleVibrateButton, [this] { ToggleVibrateButtonListener(); });
  SetIconToggle();
}

void ToggleMenu::SetEnable() {
  Menu::SetEnable();
  SetIconToggle();
}

void ToggleMenu::SetIconToggle() {
  ShowSetting(*_musicImage, SaveData::GetMusicState(), _musicTrue, _musicFalse);
  ShowSetting(*_sfxImage, SaveData::GetSfxState(), _sfxTrue, _sfxFalse);
  ShowSetting(*_vibrateImage, SaveData::GetVibrateState(), _vibrateTrue, _vibrateFalse);
}

void ToggleMenu::ShowSetting(Image& image, bool on, const Art& onIcon, const Art& offIcon) const {
  image.art = on ? onIcon : offIcon;
  // The key cap is found upwards from the icon, so the icon has to stay inside its button.
  image.Owner().GetInParents<hub::look::KeyCap>()->SetTone(on ? _onTone : _offTone);
}

void ToggleMenu::ToggleMusicButtonListener() {
  SoundManager::Instance()->ToggleMusic();
  SetIconToggle();
}

void ToggleMenu::ToggleSFXButtonListener() {
  SoundManager::Instance()->ToggleFX();
  SetIconToggle();
}

void ToggleMenu::ToggleVibrateButtonListener() {
  VibrationManager::Instance->ToggleVibration();
  SetIconToggle();
  // Comes after the toggle: StartVibration does nothing when the setting is off, so the buzz
  // confirms only a switch to on.
  VibrationManager::Instance->StartVibration();
}

void PauseMenu::OnStart() {
  ToggleMenu::OnStart();
  OnButtonPressed(_resumeButton, [this] { ResumeButtonPressed(); });
}

void PauseMenu::SetEnable() {
  ToggleMenu::SetEnable();
  _resumeButton->interactable = true;
}

void PauseMenu::ResumeButtonPressed() {
  time::SetScale(1);
  // Keeps a second press from closing another menu; SetEnable makes the button usable again.
  _resumeButton->interactable = false;
  MenuManager::Instance()->CloseMenu();
}

void SettingMenu::OnStart() {
  _panel->size = kPanelSize;
  ToggleMenu::OnStart();
  OnButtonPressed(_closeButton, [this] { CloseButtonListener(); });
}

void SettingMenu::SetEnable() {
  ToggleMenu::SetEnable();
  _closeButton->interactable = true;
}

void SettingMenu::CloseButtonListener() {
  _closeButton->interactable = false;
  MenuManager::Instance()->CloseMenu();
}

}  // namespace SlabTower
