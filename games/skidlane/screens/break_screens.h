#pragma once

#include "engine/ui/graphic.h"

namespace SkidLane {

// A screen that stops time, with a button for the game's sound switch.
class BreakScreen : public engine::Component {
 public:
  engine::Handle<engine::Image> soundButton;  // the button's icon
  engine::Art soundEnabledImage, soundDisabledImage;

  void OnSoundButtonClick();

 private:
  void OnLateFrame() override;
};

class PauseGUI : public BreakScreen {
 public:
  void Activate();
  void Deactivate(float newTimeScale);
  void OnCloseButtonClick() { Deactivate(timeScaleBeforePause); }
  void onHomeButtonClick();

 private:
  float timeScaleBeforePause = 1;
};

class TutorialGUI : public BreakScreen {
 public:
  void Activate();
  void Deactivate();
  void ShowIfNeverAppeared();
  void OnCloseButtonClick();
  void onHomeButtonClick();

 private:
  static constexpr char kShownKey[] = "TUTORIALSHOWN";
};

}  // namespace SkidLane
