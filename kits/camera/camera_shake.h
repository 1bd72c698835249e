#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace kits {

// Jitters a camera about its place for shakeDuration / decreaseFactor seconds.
class CameraShake : public engine::Component {
 public:
  engine::Handle<engine::Object> cameraTransform;  // its own object, if left empty
  float shakeDuration = 0.1f;
  float shakeAmount = 0.2f;
  float decreaseFactor = 0.3f;

  // During a shake it starts the time again, and the camera still comes back to where the first one found it.
  void ShakeCamera();

 private:
  engine::Routine Shake();

  float currentShakeDuration = 0;
  engine::Vec3 originalPos{0};
  engine::RoutineHandle shakeCoroutine;
  engine::Dice dice_;
};

}  // namespace kits
