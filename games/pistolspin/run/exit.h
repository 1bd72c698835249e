#pragma once

#include "games/pistolspin/run/pause_menu.h"

namespace PistolSpin {

// Answers the back key, as MainMenu::escape says.
class Exit : public engine::Component {
 public:
  engine::Handle<engine::Animator> exitText, fade;
  engine::Handle<engine::Object> menuCanvas;
  engine::Handle<PauseMenu> pauseMenu;
  bool exiting = false;  // one more press quits

 private:
  void OnFrame() override;
  void QuitOrHint();
  engine::Routine ShowHint();
  void CloseSubmenus();
};

}  // namespace PistolSpin
