/*
 * Declares the pause component, whose buttons and keys share one toggle.
 */
#pragma once

#include "engine/scene/component.h"

namespace RicochetCourt {

class PauseManager : public engine::Component {
 public:
  enum class Page { PLAY, PAUSE };

  engine::Handle<engine::Object> pausePlane;
  bool isPaused = false;

  void PauseGame();
  void UnPauseGame();
  void ClickOnPauseButton() { Switch(); }
  void ClickOnResumeButton() { Switch(); }
  void ClickOnRestartButton();

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void Switch();

  // The scale in force before the pause. It starts at 1, so resuming without a pause sets normal
  // speed.
  float savedTimeScale = 1;
  Page currentPage = Page::PLAY;
};

}  // namespace RicochetCourt
