/*
 * Drives the ball by setting its velocity outright: up after each landing, and down at a fixed
 * limit once it falls fast enough. Reaching that limit turns on power mode, in which a landing or
 * an obstacle shatters the ring instead of merely bouncing or killing. Once _isLevelComplete is
 * set, by finishing or by dying, frames and ground contacts are ignored.
 */
#include "games/spiralorchard/tower/ball.h"

#include "engine/animation/tween.h"
#include "games/spiralorchard/tags.h"
#include "games/spiralorchard/tower/rings.h"

namespace spiralorchard {

using namespace engine;

namespace {

constexpr float kSaturation = 0.6f;
constexpr float kBrightness = 0.8f;
constexpr float kFlattest = 0.3f;
constexpr float kSpeedPerStretch = 40;
constexpr float kSideHitNormal = 0.9f;
constexpr float kUnderHitNormal = -0.1f;
constexpr float kSplatLift = 0.18f;

}  // namespace

void Ball::OnWake() {
  _rb = Get<Body3D>();
  _renderer = Owner().GetInChildren<Model>();
  _defaultMaterial = _renderer->material;
}

void Ball::OnStart() {
  _soundController = SoundController::Instance;
  _originalScale = _renderer->Owner().LocalScale();
  _ballColor = Color::FromHsv(Random().Float(), kSaturation, kBrightness);
  // The same material is handed to smashed rings in Smash, so their pieces take the ball's colour.
  _defaultMaterial->color = _ballColor;
  _splatEffect->SetColor(_ballColor);
  _trailFX->SetColor(_ballColor);
  _trail->SetColor(_ballColor);
}

void Ball::OnFrame() {
  if (_isLevelComplete) return;
  // Falling speed is capped here, and reaching the cap is what earns power mode. The trail is
  // swapped only on the first such frame.
  if (_rb->Velocity().y <= -_minVelocityPower) {
    _rb->SetVelocity({0, -_minVelocityPower, 0});
    if (!_onPower) ShowPowerTrail(true);
    _onPower = true;
  }

  // Stretch grows with speed in either direction: at rest the height is 0.3, at speed 28 it is 28
  // / 40 + 0.3 = 1.
  const float height = std::abs(_rb->Velocity().y) / kSpeedPerStretch + kFlattest;
  _renderer->Owner().SetLocalScale({_originalScale.x, height, _originalScale.z});
}

void Ball::OnContactBegin(const Contact& contact) {
  if (_isLevelComplete || !contact.other.HasTag(kGroundTag)) return;
  // Only landings count. A normal mostly along x is a hit on a side, and one pointing down is a
  // hit from below.
  if (std::abs(contact.normal.x) >= kSideHitNormal || contact.normal.y < kUnderHitNormal) return;

  if (_onPower) Smash(contact.other);
  Bounce();
  Splat(contact);
  _splatEffect->Play();
  // Several segments can be touched in one landing; the sound plays for the first, until a contact
  // ends.
  if (!_preventCollidingTwice) _soundController->PlayAudio(AudioType::BallBounce);
  _preventCollidingTwice = true;
}

void Ball::OnContactEnd(const Contact&) {
  _onPower = false;
  _preventCollidingTwice = false;
}

void Ball::HitObstacle(Collider& collider) {
  if (!_onPower) return Die();
  Smash(collider);
  Bounce();
}

void Ball::HitFinishLine() {
  _isLevelComplete = true;
  // OnFrame no longer runs its stretch from here on, so the last one would otherwise stay.
  _renderer->Owner().SetLocalScale(_originalScale);
  _soundController->PlayAudio(AudioType::Win);
}

void Ball::Bounce() { _rb->SetVelocity({0, _bouncePower, 0}); }

void Ball::Smash(Collider& collider) {
  // The ring sits on the segment's parent. A second smash of the same ring does nothing, as
  // DestroyPiece acts once.
  if (const auto ring = collider.Owner().Parent()->Get<GroundSet>()) ring->DestroyPiece(_defaultMaterial);
  ShowPowerTrail(false);
  _soundController->StartVibration();
}

void Ball::Splat(const Contact& contact) {
  Object& ground = contact.other.Owner();
  const Vec3 place{contact.point.x, ground.Position().y + kSplatLift, contact.point.z};
  // Parented to the ground it hit, so the mark turns with the tower.
  Sprite& splat = Spawn(_splat, {.parent = ground, .position = place});
  splat.color = _ballColor;
  FadeTo(splat, 0, _splatDuration).Ease(Ease::InQuad);
  splat.Owner().DestroyAfter(_splatDuration);
}

void Ball::Die() {
  if (_isLevelComplete) return;
  // Set before the event is sent, so listeners already see the ball as done and a second obstacle
  // cannot kill it again.
  _isLevelComplete = true;
  OnPlayerDeath();
  _splatEffect->Play();
  _renderer->Owner().SetActive(false);
  _rb->SetKind(BodyKind::Kinematic);
  _soundController->PlayAudio(AudioType::Die);
}

void Ball::ShowPowerTrail(bool shown) {
  _trailFX->Owner().SetActive(shown);
  _trail->Owner().SetActive(!shown);
}

}  // namespace spiralorchard
