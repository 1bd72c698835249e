/*
 * Gives the camera a background from ColorGenerator, then lowers the rig with the ball.
 */
#include "games/taptower/camera_controller.h"

#include "engine/render/camera.h"
#include "games/taptower/tower/color_generator.h"

namespace TapTower {

namespace {
constexpr float kSkySaturation = 0.5f;
constexpr float kSkyValue = 0.7f;
}  // namespace

void CameraController::OnWake() {
  const engine::Color background = ColorGenerator::Instance->GetColor(kSkySaturation, kSkyValue);
  Owner().GetInChildren<engine::Camera>()->SetBackground(background);
  _myPosition = Owner().Position();
}

void CameraController::OnStep() {
  const float height = followTarget->Position().y;
  // The limit starts at 0: a ball at 2 leaves the rig alone, at -3 takes it to -3, and back at -1
  // changes nothing.
  if (height <= _offset) _offset = _myPosition.y = height;
  Owner().SetPosition(_myPosition);
}

}  // namespace TapTower
