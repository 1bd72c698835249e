/*
 * Moves the camera down after the ball by way of a marker, and tints the sky. Frames lower the
 * marker; steps ease the camera towards it.
 */
#include "games/spiralorchard/tower/view.h"

#include "engine/core/random.h"

namespace spiralorchard {

using namespace engine;

namespace {
constexpr float kTopSaturation = 0.13f;
constexpr float kBottomSaturation = 0.34f;
}  // namespace

void CameraFollow::OnFrame() {
  if (_ball->Position().y < _target->Position().y) _target->SetPosition(_ball->Position());
}

void CameraFollow::OnStep() {
  const Vec3 from = Owner().Position();
  // Only the height follows; x and z stay as they are.
  const Vec3 to{from.x, _target->Position().y + _offsetY, from.z};
  Owner().SetPosition(SmoothDamp(from, to, _currentVelocity, _smoothTime, time::Delta()));
}

void RandomSkyboxColor::OnStart() {
  // One hue serves both ends, so only the saturation differs.
  const float hue = Random().Float();
  _skyboxMat->sky =
      Sky{.top = Color::FromHsv(hue, kTopSaturation, 1), .bottom = Color::FromHsv(hue, kBottomSaturation, 1)};
}

}  // namespace spiralorchard
