#pragma once

#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

namespace PistolSpin {

// What a pistol's animation plays at each shot, in a run and in the carousel.
inline constexpr char kFiringClip[] = "Fire";

// Shakes the camera from side to side.
class CameraShake : public engine::Component {
 public:
  static constexpr float kJoltSeconds = 0.1f;
  static constexpr float kJoltReach = 0.2f;

  static inline engine::Handle<engine::Object> cam;

  // The caller starts it on its own object.
  static engine::Routine Shake(float duration, float magnitude);

 private:
  void OnStart() override { cam = Owner(); }
};

// The red edge of the screen that answers an empty magazine.
class ScreenGlow : public engine::Component {
 public:
  static inline engine::Handle<engine::Animator> glow;

  static void StartGlow() { glow->Play("ScreenDangerGlow"); }

 private:
  void OnWake() override { glow = Get<engine::Animator>(); }
};

// Praises a shot fired dead upright, with one of its three children.
class VerticalShot : public engine::Component {
 public:
  static inline engine::Handle<engine::Object> childs;

  static void EnableAnimation();

 private:
  void OnWake() override { childs = Owner(); }
};

class Vibration {
 public:
  static void Vibrate(std::int64_t milliseconds);
  // The game's one buzz, if its switch is on.
  static void Pulse();
};

}  // namespace PistolSpin
