/*
 * Animates the court's camera shake, goal glow, heartbeat pulse and rotations. The glow and the
 * pulse run as routines that OnFrame starts again whenever their flag is set, while the rotators
 * work directly in OnFrame. The shake runs only when a caller starts it.
 */
#include "games/ricochetcourt/effects.h"
#include <cmath>
#include "games/ricochetcourt/global_game_manager.h"
#include "games/ricochetcourt/player_controller.h"

namespace RicochetCourt {

using namespace engine;

namespace {

constexpr float kGlowRate = 1.1f;
constexpr float kBeforePulse = 0.1f;
constexpr float kAfterPulse = 0.2f;
constexpr float kSwellRate = 5.5f;
constexpr float kSettleRate = 2;
constexpr float kCircleSpeed = -90;
constexpr Vec3 kCircleScale{5, 5, 0.01f};

}  // namespace

void CameraShake::OnWake() {
  instance = this;
  camTransform = Owner();
  originalPos = camTransform->LocalPosition();
}

Routine CameraShake::Shake(float duration, float power) {
  for (float t = 0; t < duration; t += time::Delta() * decreaseFactor) {
    // Offsets are taken from originalPos, not from the last place, so the camera does not drift.
    // While time stands still the camera rests and t does not advance, so the shake resumes after
    // a pause.
    if (time::Delta() > 0) camTransform->SetLocalPosition(originalPos + dice_.InSphere() * power);
    co_await NextFrame();
  }
  camTransform->SetLocalPosition(originalPos);
}

void GoalLightFx::OnStart() {
  Get<Drawable>()->SetColor(startingColor);
  Owner().SetLocalScale(startingScale);
}

void GoalLightFx::OnFrame() {
  // Only hides the light: the glow cycle goes on unseen.
  Get<Drawable>()->SetEnabled(GlobalGameManager::gameIsStarted && playerController::canShoot);
  if (canGlow) StartRoutine(Glow());
}

Routine GoalLightFx::Glow() {
  canGlow = false;
  Routine rise = Glide(kGlowRate, [this](float s) { Get<Drawable>()->SetColor(Lerp(startingColor, targetColor, s)); });
  Routine fall = Glide(kGlowRate, [this](float s) { Get<Drawable>()->SetColor(Lerp(targetColor, startingColor, s)); });
  co_await rise;
  co_await fall;
  canGlow = true;
}

void HeartBeatAnimationEffect::OnStart() {
  // Read once, so pulses do not build on each other: from 1 with an intensity of 1.2, each peaks
  // at 1.2 and not at 1.44.
  startScaleX = Owner().LocalScale().x;
  startScaleY = Owner().LocalScale().y;
  endScaleX = startScaleX * intensity;
  endScaleY = startScaleY * intensity;
}

void HeartBeatAnimationEffect::OnFrame() {
  if (animationFlag) StartRoutine(Pulse());
}

Routine HeartBeatAnimationEffect::Pulse() {
  animationFlag = false;
  Routine swell = Glide(animSpeed * kSwellRate, [this](float s) { Swell(s); });
  // The share runs backwards here, from the swollen size to the starting one.
  Routine settle = Glide(animSpeed * kSettleRate, [this](float s) { Swell(1 - s); });
  co_await Seconds(kBeforePulse);
  co_await swell;
  co_await settle;
  co_await Seconds(kAfterPulse);
  animationFlag = true;
}

void HeartBeatAnimationEffect::Swell(float share) {
  Owner().SetLocalScale(
      {Lerp(startScaleX, endScaleX, share), Lerp(startScaleY, endScaleY, share), Owner().LocalScale().z});
}

void CircleRotator::OnFrame() {
  Owner().Turn({0, 0, kCircleSpeed * time::Delta()});
  // Set every frame, so a scale given from elsewhere does not last.
  Owner().SetLocalScale(kCircleScale);
}

// The angle comes from the clock, not from the last frame: at 10 s, speed 40 gives 400, which
// wraps to 40, or to -40 with dir -1.
void Rotator::OnFrame() { Owner().SetEuler({0, 180, static_cast<float>(std::fmod(time::Now() * speed * dir, 360))}); }

}  // namespace RicochetCourt
