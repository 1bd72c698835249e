/*
 * Declares the concrete screens, each a Menu with public handles and private handlers. The handles
 * are empty until the layout code sets them, which must happen before the screen is opened or
 * started, because the methods use nearly all of them unchecked.
 */
#pragma once

#include "engine/ui/graphic.h"
#include "games/spiralorchard/menus/menu_manager.h"

namespace spiralorchard {

class MainMenu : public Menu {
 public:
  engine::Handle<engine::Text> _scoreText;
  engine::Handle<engine::Button> _settingButton;

  void SetEnable() override;

 private:
  void OnStart() override;
};

class GameplayMenu : public Menu {
 public:
  engine::Handle<engine::Image> _fillImage;
  // Empty when built; SetEnable fills in the stages, and the score arrives by subscription.
  engine::Handle<engine::Text> _currentStageText, _nextStageText, _scoreText;

  void SetEnable() override;

 private:
  // The counterpart of SetEnable: whatever is subscribed there must be dropped here.
  void OnDisabled() override;
};

// Shown when a stage is complete.
class EndScreen : public Menu {
 public:
  engine::Handle<engine::Button> _nextStageButton;

  void SetEnable() override;

 private:
  void OnStart() override;
};

// Showing it ends the run and reports it.
class GameOverMenu : public Menu {
 public:
  engine::Handle<engine::Text> _scoreText, _bestScoreText;
  engine::Handle<engine::Button> _restartButton, _homeButton;

  void SetEnable() override;

 private:
  void OnStart() override;

  engine::Handle<MenuManager> _menu;
};

class PauseMenu : public Menu {
 public:
  engine::Handle<engine::Button> _homeButton, _resumeButton;

 private:
  void OnStart() override;
  void Resume();
  void GoHome();
};

class SettingMenu : public Menu {
 public:
  engine::Handle<engine::Button> _backButton, _sfxButton, _musicButton, _vibrationButton;
  engine::Handle<engine::Button> _privacyButton;  // optional, and without an action so far
  engine::Handle<engine::Image> _sfxImage, _MusicImage, _vibrationImage;
  // For on and off. ShowIcons changes nothing unless both are set.
  engine::Art _iconTrue, _iconFalse;

  void SetEnable() override;

 private:
  void OnStart() override;
  void WireSwitch(engine::Handle<engine::Button> button, bool& state, std::function<bool()> toggle);
  void ShowIcons() const;

  // Copies for the icons only. OnStart replaces these defaults with the stored settings, and each
  // toggle updates its own.
  bool _sfxState = true;
  bool _musicState = true;
  bool _vibrationState = true;
};

class ExitMenu : public Menu {
 public:
  engine::Handle<engine::Button> _yesButton, _noButton;

 private:
  void OnStart() override;
};

}  // namespace spiralorchard
