/*
 * Declares the court's visual effects and its music player, components that mostly run themselves
 * through OnStart and OnFrame. CameraShake is the exception, reached through its static instance.
 */
#pragma once

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/frame/time.h"
#include "games/ricochetcourt/motion.h"

namespace RicochetCourt {

class CameraShake : public engine::Component {
 public:
  static inline engine::Handle<CameraShake> instance;
  static engine::Handle<CameraShake> GetInstance() { return instance; }

  // Speeds up Shake's clock: at 2, a shake of 1 s lasts half a second. It must be above 0 for a
  // shake to end.
  float decreaseFactor = 1;

  engine::Routine Shake(float duration, float power);

 private:
  void OnWake() override;

  engine::Handle<engine::Object> camTransform;
  engine::Vec3 originalPos{0};
  engine::Dice dice_;
};

// Glows in the open goal while a shot may be taken.
class GoalLightFx : public engine::Component {
 private:
  void OnStart() override;
  void OnFrame() override;
  engine::Routine Glow();

  engine::Vec3 startingScale{4.5f, 7, 0.001f};
  engine::Vec3 targetScale{5.4f, 8.4f, 0.0012f};
  engine::Color startingColor{1, 1, 1, 0};
  engine::Color targetColor{1, 1, 1, 1};
  // False while a Glow runs, or OnFrame would start another each frame.
  bool canGlow = true;
};

class HeartBeatAnimationEffect : public engine::Component {
 public:
  float intensity = 1.2f;
  // Multiplies the rates of swelling and settling, but not the waits around them.
  float animSpeed = 1;

 private:
  void OnStart() override;
  void OnFrame() override;
  engine::Routine Pulse();
  void Swell(float share);

  bool animationFlag = true;
  // Worked out in OnStart, so a later change of intensity has no effect.
  float startScaleX = 1, startScaleY = 1, endScaleX = 1, endScaleY = 1;
};

class CircleRotator : public engine::Component {
 private:
  void OnFrame() override;
};

class PlayerCircleRotator : public CircleRotator {};

class Rotator : public engine::Component {
 public:
  // The sign of the turn: -1 reverses it.
  int dir = 1;
  // In degrees per second.
  int speed = 40;

 private:
  void OnFrame() override;
};

// Plays an intro once, then the loop.
class MusicPlayer : public engine::Component {
 public:
  engine::Sound main, loop;

 private:
  void OnStart() override { PlayIfIdle(*Get<engine::Speaker>(), main); }
  void OnFrame() override { PlayIfIdle(*Get<engine::Speaker>(), loop); }
};

}  // namespace RicochetCourt
