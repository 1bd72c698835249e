#pragma once

#include <array>

#include "games/flaskpour/menus/levels_panel.h"

namespace flaskpour {

class MenuPanel : public engine::Component {
 public:
  void OnClickPlay();
  // The hub's header is the way out of the game, so the menu has no button for this.
  void OnClickExit() {}
};

class GameModePanel : public ShowHidable {
 public:
  void OnClickButton(int mode);
};

class TutorialPanel : public ShowHidable {};

class UIManager_Menu : public engine::Component {
 public:
  static inline engine::Handle<UIManager_Menu> Instance;

  engine::Handle<LevelsPanel> _levelsPanel;
  engine::Handle<GameModePanel> _gameModePanel;

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override;
};

// Flips the sound setting, and shows it. Its object has a Button.
class SoundButton : public engine::Component {
 public:
  std::array<engine::Art, 2> _soundEnableAndDisableSprites;
  engine::Handle<engine::Image> icon;

 private:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void ShowSetting(bool enabled) { icon->art = _soundEnableAndDisableSprites[enabled ? 0 : 1]; }

  engine::Handle<engine::Button> _button;
};

}  // namespace flaskpour
