/*
 * Sets the camera at a new random offset from a stored place in each frame of a coroutine, and
 * puts it back when the time runs out.
 */
#include "kits/camera/camera_shake.h"

namespace kits {

void CameraShake::ShakeCamera() {
  if (!cameraTransform) cameraTransform = Owner();
  // In mid-shake the camera is already off its place, so reading the position then would make that
  // offset permanent.
  if (!shakeCoroutine.IsRunning()) originalPos = cameraTransform->LocalPosition();
  shakeCoroutine.Stop();
  shakeCoroutine = StartRoutine(Shake());
}

engine::Routine CameraShake::Shake() {
  currentShakeDuration = shakeDuration;
  while (currentShakeDuration > 0) {
    cameraTransform->SetLocalPosition(originalPos + dice_.InSphere() * shakeAmount);
    currentShakeDuration -= engine::time::Delta() * decreaseFactor;
    co_await engine::NextFrame();
  }
  cameraTransform->SetLocalPosition(originalPos);
}

}  // namespace kits
