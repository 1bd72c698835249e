/*
 * Drives the ball without waiting for physical contacts: each step applies the fall, casts a small
 * sphere downwards, and on a hit sets the bounce speed, plays the feedback and lets Examine raise
 * the events. Game over ends all of this, while completion ends only the dive and the events.
 */
#include "games/taptower/ball/raycast_player.h"

#include "games/taptower/ball/vertical_speed.h"

namespace TapTower {

using namespace engine;

void RaycastPlayer::OnWake() {
  _playerRb = Get<Body3D>();
  _playerProperties = Get<PlayerProperties>();
  _rbMass = _playerRb->mass;
  _initialScale = Owner().LocalScale();
}

void RaycastPlayer::OnStep() {
  if (_isGameover) return;
  Fall();

  const Hit hit = Probe();
  if (!hit) return;
  // The speed is set and not added, so a bounce starts equally fast however hard the ball came
  // down.
  if (!_hasClicked) SetVerticalSpeed(*_playerRb, GetBounceHeight());
  _playerProperties->OnPlayerBounce(_hasClicked);
  if (!_isCompleted) Examine(hit.collider->Owner(), _hasClicked);
}

void RaycastPlayer::Fall() {
  if (_hasClicked && !_isCompleted) {
    SetVerticalSpeed(*_playerRb, -bounceForce);
  } else {
    _playerRb->AddForce(-kUp * (_rbMass * gravity * time::kStep));
  }
}

Hit RaycastPlayer::Probe() const {
  const Ray downwards{hitTransform->Position(), -hitTransform->Up()};
  return physics3d::CastSphere(downwards, radius, maxDistance, {.layers = layerMask, .triggers = false});
}

void RaycastPlayer::GameManager_OnCurrentState(GameState state) {
  if (state != GameState::Completed && state != GameState::GameOver) return;
  _playerRb->SetVelocity(Vec3(0));
  (state == GameState::Completed ? _isCompleted : _isGameover) = true;
}

void RaycastPlayer::Squash() {
  const auto wave = static_cast<float>(std::sin(time::Now() * squashSpeed));
  // Only the height swings, by default up to 0.15 above and below the initial scale.
  Owner().SetLocalScale(_initialScale + kUp * (squashStrength * wave));
}

}  // namespace TapTower
