/*
 * Lifts the camera after the pistol on each late frame and keeps the visible width fixed whatever
 * shape the window has.
 */
#include "games/pistolspin/climb/camera_movement.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "games/pistolspin/names.h"

namespace PistolSpin {

using namespace engine;

void CameraMovement::OnStart() {
  target = FindTagged(tag::kGunCopy);
  offSet = {0, 1, kDepth};
  FitWidth();
}

void CameraMovement::OnLateFrame() {
  FitWidth();  // the window may change shape during a run
  if (!target) return;
  const Vec3 position = Owner().Position();
  const float wanted = target->DrawnPosition().y + offSet.y;
  if (position.y < wanted) Owner().SetPosition({position.x, Lerp(position.y, wanted, smoothSpeed), offSet.z});
}

void CameraMovement::FitWidth() {
  constexpr float kHundredthsPerHalf = 200;
  const Handle<Camera> camera = Get<Camera>();
  camera->keepsWidth = false;
  // Half the height is the width over the aspect, halved: 550 hundredths at 1080 by 1920 give 550
  // / 0.5625 / 200, about 4.89 units, and so a width of 5.5.
  camera->halfHeight = horizontalResolution / (screen::Size().x / screen::Size().y) / kHundredthsPerHalf;
}

}  // namespace PistolSpin
