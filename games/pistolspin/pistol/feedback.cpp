/*
 * Carries out the side effects of shooting: camera shake, praise for upright shots, and vibration.
 */
#include "games/pistolspin/pistol/feedback.h"

#include "engine/core/random.h"
#include "engine/frame/time.h"
#include "games/pistolspin/climb/camera_movement.h"
#include "games/pistolspin/settings/settings_menu.h"
#include "hub/services/outside.h"

namespace PistolSpin {

using namespace engine;

constexpr std::int64_t kPulseMilliseconds = 50;

Routine CameraShake::Shake(float duration, float magnitude) {
  // Reads y afresh at each move, so a shake does not hold back the camera's climb. The closing
  // call returns x to 0, which is all that a duration of 0 does.
  const auto moveTo = [](float x) { cam->SetLocalPosition({x, cam->Position().y, CameraMovement::kDepth}); };
  for (float elapsed = 0; elapsed < duration; elapsed += time::Delta()) {
    moveTo(Random().Float(-1, 1) * magnitude);
    co_await NextFrame();
  }
  moveTo(0);
}

void VerticalShot::EnableAnimation() {
  childs->Child(Random().Int(0, childs->ChildCount()))->Get<Animator>()->Play("VerticalShot");
}

void Vibration::Vibrate(std::int64_t milliseconds) { hub::Device().Vibrate(milliseconds); }

void Vibration::Pulse() {
  if (SettingsMenu::vibration == 1) Vibrate(kPulseMilliseconds);
}

}  // namespace PistolSpin
