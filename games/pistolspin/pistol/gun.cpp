/*
 * Drives the pistol by applying each push to both of its copies. Every step polls the space key
 * and the fire area, then consumes the booster and magazine requests that GunCollider leaves in
 * static flags. A shot passes through PullTrigger into the Shoot routine, which kicks, spins,
 * buzzes and spends a bullet, and holds recoil true until the next shot may start.
 */
#include "games/pistolspin/pistol/gun.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "games/pistolspin/challenges/challenge_menu.h"
#include "games/pistolspin/challenges/challenge_rules.h"
#include "games/pistolspin/pistol/ammo.h"
#include "games/pistolspin/pistol/feedback.h"
#include "games/pistolspin/pistol/finger_input.h"
#include "games/pistolspin/statistics.h"

namespace PistolSpin {

using namespace engine;

namespace {

constexpr Vec3 kChallengeStart{0, -4, 0};
constexpr float kBarrelShare = 0.25f;
constexpr float kHalfTurn = 180;
constexpr float kVerticalTolerance = 2.5f;
constexpr float kKickSeconds = 0.25f;
constexpr float kEmptyTouchShakeSeconds = 0.15f;

std::array<Handle<Body2D>, 2> Bodies() { return {Gun::gunRight, Gun::gunLeft}; }

float Angle() { return Gun::gunRight->Owner().Angle(); }

}  // namespace

void Gun::OnWake() {
  shotsFired = 0;
  gunRight = Owner().Child(0)->Get<Body2D>();
  gunLeft = Owner().Child(1)->Get<Body2D>();
  // Both counts are set before OnStart calls AmmoUpdate, which then finds the magazine full and
  // lights every icon.
  ammo = Ammo::fullAmmo = fullAmmo;
  shotSound_ = Get<Speaker>();
  emptySound_ = gunRight->Get<Speaker>();
  reload = false;
  firstShot = true;
  recoil = false;
}

void Gun::OnStart() {
  Ammo::AmmoUpdate();
  if (ChallengeMenu::challengeMode) Owner().Teleport(kChallengeStart);
  StartRoutine(ShootVerticallyUp(1));
}

void Gun::OnStep() {
  if (input::KeyHeld(Key::Space)) PullTrigger(CameraShake::kJoltSeconds);
  // True comes back only for an empty magazine. A real shot buzzes inside Shoot.
  if (FingerInput::isTouching && PullTrigger(kEmptyTouchShakeSeconds)) Vibration::Pulse();
  // The exchange clears the flag as it reads it, so several boosters met before one step give one
  // kick.
  if (std::exchange(speedUp, false)) {
    StartRoutine(ShootVerticallyUp(1));
    StartRoutine(CameraShake::Shake(CameraShake::kJoltSeconds, CameraShake::kJoltReach));
  }
  if (std::exchange(reload, false)) {
    ammo = fullAmmo;
    Ammo::AmmoUpdate();
  }
}

bool Gun::PullTrigger(float emptyShakeSeconds) {
  if (ammo == 0) {
    emptySound_->Play();
    ScreenGlow::StartGlow();
    StartRoutine(CameraShake::Shake(emptyShakeSeconds, CameraShake::kJoltReach));
    return true;
  }
  if (!recoil) {
    StartRoutine(Shoot());
    if (IsCounted(kShots)) ReportProgress(kShots, ++shotsFired);
  }
  return false;
}

Routine Gun::Shoot() {
  recoil = true;
  ResetVelocity();
  for (const auto& body : Bodies()) body->Owner().Child(0)->Get<Animator>()->Play(kFiringClip);
  // The upward share falls with the tilt: 1 at an angle of 0, 0.5 at 90 or 270, and 0 at 180.
  StartRoutine(ShootVerticallyUp(std::abs(1 - Angle() / kHalfTurn)));
  ShootUp();
  // The spin was zeroed above, so it does not build up from shot to shot. An angle of 90 turns by
  // +rotationSpeed, 270 by the negative.
  ChangeTorque(Angle() < kHalfTurn ? rotationSpeed : -rotationSpeed);
  Vibration::Pulse();
  // Must run before firstShot is cleared, since it skips the opening shot.
  CheckVerticalShot();
  SpendBullet();
  firstShot = false;
  co_await Seconds(recoilTime);
  recoil = false;
}

Routine Gun::ShootVerticallyUp(float speed) {
  ResetForces();
  for (const auto& body : Bodies()) body->AddForce({0, gunPower * speed});
  co_await Seconds(kKickSeconds);
}

void Gun::ShootUp() {
  shotSound_->Play();
  ResetForces();
  const Vec2 push = gunRight->Owner().Up() * gunPower * kBarrelShare;
  for (const auto& body : Bodies()) body->AddForce(push);
}

void Gun::ChangeTorque(float rotSpeed) {
  for (const auto& body : Bodies()) body->AddAngularImpulse(rotSpeed);
}

void Gun::ResetVelocity() {
  for (const auto& body : Bodies()) body->SetAngularVelocity(0);
}

// Stops linear motion only; ResetVelocity is the one that stops the spin.
void Gun::ResetForces() {
  for (const auto& body : Bodies()) body->SetVelocity({0, 0});
}

void Gun::Pause() {
  for (const auto& body : Bodies()) body->SetEnabled(false);
}

void Gun::Resume() {
  for (const auto& body : Bodies()) body->SetEnabled(true);
}

void Gun::CheckVerticalShot() {
  // Angles wrap at 360, so upright means up to 2.5 or from 357.5.
  const bool upright = Angle() <= kVerticalTolerance || Angle() >= 2 * kHalfTurn - kVerticalTolerance;
  if (firstShot || !upright) return;
  VerticalShot::EnableAnimation();
  CountStatistic("VerticalShots");
}

void Gun::SpendBullet() {
  --ammo;
  Ammo::AmmoUpdate();
  if (ammo == 0) CountStatistic("RunOutAmmo");
  CountStatistic("ShootTimes");
}

}  // namespace PistolSpin
