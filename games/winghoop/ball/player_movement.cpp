#include "games/winghoop/ball/player_movement.h"

#include "games/winghoop/menus/sound_controller.h"

namespace winghoop {

using namespace engine;

namespace {
constexpr float kSlowSpin = 5;  // degrees per second
constexpr float kBrakingTorque = 0.1f;
}  // namespace

void PlayerMovement::Jump() {
  if (std::exchange(_isFirstJump, false)) OnFirstJump();
  if (_rb->Kind() == BodyKind::Kinematic) _rb->SetKind(BodyKind::Dynamic);
  _rb->SetVelocity({_forwardForce, _jumpForce});
  SoundController::GetInstance()->PlayAudio(AudioType::JUMP);
}

void PlayerMovement::Revive() {
  _rb->SetVelocity({0, 0});
  _rb->SetAngularVelocity(0);
  _rb->SetKind(BodyKind::Kinematic);
}

// Brakes the spin that a rim gave the ball, and stops it once it is slow.
void PlayerMovement::OnStep() {
  const float spin = _rb->AngularVelocity();
  if (std::abs(spin) > kSlowSpin) {
    _rb->AddTorque(-std::copysign(kBrakingTorque, spin));
  } else if (spin != 0) {
    _rb->SetAngularVelocity(0);
  }
}

}  // namespace winghoop
