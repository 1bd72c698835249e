#pragma once

#include "engine/scene/component.h"

// The two halves of a pause. Both follow the app into the background, and both let go when it comes back.
namespace orbmeld {

class TimeScalePause_OM : public engine::Component {
 public:
  void ToggleTimeScale(bool pauseFlag) { engine::time::SetScale(pauseFlag ? 0 : 1); }

 private:
  void OnFocus(bool focused) override { ToggleTimeScale(!focused); }
  void OnPause(bool paused) override { ToggleTimeScale(paused); }
};

class GamePauseMenu_OM : public engine::Component {
 public:
  engine::Handle<engine::Object> pausePanel;

  void TogglePanel(bool pauseFlag) {
    if (pausePanel) pausePanel->SetActive(pauseFlag);
  }

 private:
  void OnFocus(bool focused) override { TogglePanel(!focused); }
  void OnPause(bool paused) override { TogglePanel(paused); }
};

}  // namespace orbmeld
