#pragma once

#include "engine/ui/graphic.h"

namespace SkidLane {

// The score and the stars during a run.
class InGameGUI : public engine::Component {
 public:
  static inline engine::Handle<InGameGUI> instance;

  engine::Handle<engine::Text> scoreText, specialPointsText;

  void OnTutorialButtonClick();
  void OnPauseButtonClick();

 private:
  void OnWake() override { instance = this; }
  void OnLateFrame() override;
};

}  // namespace SkidLane
