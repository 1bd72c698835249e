/*
 * Keeps the camera at a fixed offset from the car and fades its background between colours. The
 * collider is sized once at the start, and the position is rewritten in each late frame.
 */
#include "games/skidlane/run/camera_controller.h"

#include "engine/core/random.h"
#include "engine/frame/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace SkidLane {

using namespace engine;

namespace {

constexpr float kHeightAboveCar = 10;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void CameraController::OnStart() {
  const Camera& camera = *Get<Camera>();
  // The difference of two screen corners is the view's size, wherever the camera stands.
  const Vec2 view = camera.ScreenToWorld(screen::Size()) - camera.ScreenToWorld(Vec2(0));
  _colliderCamera->SetShape(shape2d::Box{view});
}

void CameraController::OnLateFrame() {
  pos = _follow->DrawnPosition() + Vec3(0, offsetY, -kHeightAboveCar);
  Owner().SetPosition(pos);
}

Color ColorsManager::GetRandomColor() const { return Random().Pick(colors); }

Routine ColorsManager::Fade() {
  const Handle<Camera> camera = Camera::Main();
  const Color from = camera->sky->top;
  const Color to = GetRandomColor();
  for (float t = 0; t <= 1;) {
    // At 60 frames a second this adds 1/30, so a fade takes about half a second.
    t += time::Delta() / kFadeSeconds;
    co_await FrameEnd();
    camera->SetBackground(Lerp(from, to, t));
  }
}

}  // namespace SkidLane
