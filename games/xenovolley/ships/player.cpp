/*
 * Follows the drag of the first touch, holds the ship within the camera's view, and sets the
 * banking flags from a direction.
 */
#include "games/xenovolley/ships/player.h"

#include "engine/render/camera.h"

namespace XenoVolley {

using namespace engine;

void Player::OnWake() {
  _animator = Get<Animator>();
  shooter = Get<Shooter>();
}

void Player::OnFrame() {
  Vec2 position = Owner().Position2D();
  if (!input::Touches().empty()) {
    touch = input::Touches().front();
    // Adds the finger's movement, not its position, so the ship never jumps to the finger: a drag
    // of 50 pixels moves it 0.5 units.
    if (touch.phase == TouchPhase::Moved) position += touch.delta * kUnitsPerPixel;
  }
  const Camera& camera = *Camera::Main();
  Owner().SetPosition(
      {glm::clamp(position, Vec2(camera.ViewportToWorld({0, 0})), Vec2(camera.ViewportToWorld({1, 1}))), 0});
}

void Player::OnMove(Vec2 value) {
  inputDirection = value;
  if (inputDirection == Vec2(-1, 0)) {
    _animator->SetFlag(MovingLeft, true);
  } else if (inputDirection == Vec2(1, 0)) {
    _animator->SetFlag(MovingRight, true);
  } else {
    _animator->SetFlag(MovingLeft, false);
    _animator->SetFlag(MovingRight, false);
  }
}

}  // namespace XenoVolley
