/*
 * Adds to the general camera shake a block of tuning values, which is read through the installer's
 * handle on waking, and a handler that starts the shake when a ball explodes.
 */
#pragma once

#include "kits/camera/camera_shake.h"

namespace orbmeld {

class MainSceneInstaller_OM;

// Shakes the camera at every explosion.
class CameraShaker_OM : public kits::CameraShake {
 public:
  struct Setting {
    float shakeDuration = 0.1f;
    float shakeAmount = 0.2f;
    float decreaseFactor = 0.3f;

    float ShakeDuration() const { return shakeDuration; }
    float ShakeAmount() const { return shakeAmount; }
    float DecreaseFactor() const { return decreaseFactor; }
  };

  engine::Handle<MainSceneInstaller_OM> mainSceneInstaller;

 private:
  void OnWake() override;
  void OnABallExplodeHandle() { ShakeCamera(); }
};

}  // namespace orbmeld
