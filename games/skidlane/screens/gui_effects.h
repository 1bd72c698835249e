#pragma once

#include "engine/ui/box.h"

namespace SkidLane {

// A way for an element of a screen to appear or disappear.
class GUIEffect : public engine::Component {
 public:
  float secondsToWaitToStart = 0;
  engine::Handle<engine::Box> rect;
  bool isExecuting = false;
  bool isFinished = false;

  virtual void Initialize() { rect = getRect(); }
  virtual void EffectUpdate() {}
  virtual engine::Routine startEffect();
  virtual void reset() {}
  virtual engine::Routine effect();
  virtual engine::Handle<engine::Box> getRect() { return Get<engine::Box>(); }

 private:
  void OnFrame() override;
  void OnDisabled() override { isExecuting = false; }
};

// Grows its object to a little above its designed size, and shrinks it back.
class Dilatation : public GUIEffect {
 public:
  float enlargmentVelocity = 0;
  float maxDilatationOffset = 0;

  void EffectUpdate() override;
  engine::Routine startEffect() override;

 protected:
  engine::Vec3 finalSize{1};
  bool reachedMaxDilatation = false;

 private:
  void OnWake() override { finalSize = Owner().LocalScale(); }
  virtual void OnBackAtSize() = 0;
};

// Once, from nothing.
class Enlarge : public Dilatation {
 public:
  engine::Routine startEffect() override;

 private:
  void OnEnabled() override { Owner().SetLocalScale(0); }
  void OnBackAtSize() override;
};

// Again and again.
class Pulsate : public Dilatation {
  void OnEnabled() override { isFinished = true; }
  void OnBackAtSize() override { reachedMaxDilatation = false; }
};

// Blinks its object's text in white.
class FadeText : public engine::Component {
 public:
  float effectTime = 1;  // of each half of a blink

 private:
  void OnEnabled() override { StartRoutine(Blink()); }
  void OnDisabled() override { StopAllRoutines(); }
  engine::Routine Blink();
};

}  // namespace SkidLane
