#pragma once

#include "engine/scene/component.h"

namespace SkidLane {

// Measures the sideways drag in the shop, and lets it die away after the release.
class ScrollHandler : public engine::Component {
 public:
  static inline engine::Handle<ScrollHandler> instance;

  float scrollSensibility = 1;
  float positionVariation = 0;  // the latest movement of the finger
  float scrollPower = 0;        // what is left of it

 private:
  void OnWake() override { instance = this; }
  void OnFrame() override;
  void Coast();

  float previousMousePosition = 0;
  float newMousePosition = 0;
  bool isScrolling = false;
};

}  // namespace SkidLane
