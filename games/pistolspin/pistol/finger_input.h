#pragma once

#include "engine/scene/component.h"

namespace PistolSpin {

// The fire area, which covers the screen.
class FingerInput : public engine::Component {
 public:
  static inline bool isTouching = false;

  void FingerDown() { isTouching = true; }
  void FingerUp() { isTouching = false; }
};

}  // namespace PistolSpin
