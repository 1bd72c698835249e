#pragma once

#include <string>

#include "engine/scene/spawn.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "games/flaskpour/toolbox/show_hidable.h"

namespace flaskpour {

// The bar that shows during play.
class GamePlayPanel : public ShowHidable {
 public:
  engine::Handle<engine::Text> _lvlTxt;
  engine::Handle<engine::Text> txtTutorial;
  engine::Handle<engine::Button> undoButton;

  void OnClickRestart();
  void OnClickMenu();
  void OnClickUndo();

 private:
  void OnStart() override;
  void OnFrame() override;
};

// Praises the player and, once it has come in, reports the level to the hub.
class LevelCompletePanel : public ShowHidable {
 public:
  engine::Handle<engine::Text> _levelTxt, _toastTxt;
  std::vector<std::string> _toasts;

  void OnClickContinue();
  void OnClickMainMenu();

 private:
  void OnWake() override;
  void OnShowCompleted() override;
};

// Celebrates a win, and leads on from it.
class UIManager : public engine::Component {
 public:
  static inline engine::Handle<UIManager> Instance;

  engine::Handle<LevelCompletePanel> _levelCompletePanel;
  engine::Template<> _winEffect;

  // After a difficulty's last level comes the menu.
  void LoadNextLevel();

 private:
  void OnWake() override { Instance = this; }
  void OnEnabled() override;
  void OnDisabled() override;
  engine::Routine Celebrate();
};

}  // namespace flaskpour
