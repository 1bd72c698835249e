/*
 * Declares the two menus that share the music, effects and vibration switches. Each derived class
 * calls ToggleMenu's OnStart and SetEnable from its own overrides, then looks after its one
 * closing button. The base keeps no copy of the settings, only the handles, art and tones needed
 * to draw what SaveData holds.
 */
#pragma once

#include "engine/ui/graphic.h"
#include "games/slabtower/menus/menu.h"
#include "hub/look/theme.h"

namespace SlabTower {

// What the pause and settings menus have in common: the switches for music, effects and vibration.
class ToggleMenu : public Menu {
 public:
  engine::Handle<engine::Button> _toggleMusicButton, _toggleSFXButton, _toggleVibrateButton;
  engine::Art _musicTrue, _musicFalse;
  engine::Art _sfxTrue, _sfxFalse;
  engine::Art _vibrateTrue, _vibrateFalse;
  hub::look::Tone _onTone, _offTone;

  void SetEnable() override;

 protected:
  // An override must call this, or the switches get no listeners and the icon handles stay empty.
  void OnStart() override;

 private:
  void SetIconToggle();
  void ShowSetting(engine::Image& image, bool on, const engine::Art& onIcon, const engine::Art& offIcon) const;

  void ToggleMusicButtonListener();
  void ToggleSFXButtonListener();
  void ToggleVibrateButtonListener();

  engine::Handle<engine::Image> _musicImage, _sfxImage, _vibrateImage;
};

class PauseMenu : public ToggleMenu {
 public:
  engine::Handle<engine::Button> _resumeButton;

  void SetEnable() override;

 private:
  void OnStart() override;
  void ResumeButtonPressed();
};

class SettingMenu : public ToggleMenu {
 public:
  static constexpr engine::Vec2 kPanelSize{600, 300};

  engine::Handle<engine::Button> _closeButton;
  engine::Handle<engine::Box> _panel;

  void SetEnable() override;

 private:
  void OnStart() override;
  void CloseButtonListener();
};

}  // namespace SlabTower
