/*
 * Separates the request to move from the way it is done: callers use the interface, the base keeps
 * the moving flag, and the die's routine sets that flag while it slides.
 */
#pragma once

#include "engine/scene/component.h"

namespace PipMeld {

class ICanMoveTo {
 public:
  virtual bool IsMoving() const = 0;
  // At its own speed.
  virtual void MoveTo(engine::Vec3 target) = 0;
  virtual void MoveTo(engine::Vec3 target, float duration) = 0;

 protected:
  ~ICanMoveTo() = default;
};

class MoveToBehaviour : public engine::Component, public ICanMoveTo {
 public:
  bool IsMoving() const override { return moving_; }

 protected:
  // Only derived classes may report movement; a routine that sets this must also clear it, or the
  // board counts as moving.
  void SetIsMoving(bool moving) { moving_ = moving; }

 private:
  bool moving_ = false;
};

// Slides a die in a straight line.
class DiceMoveToBehaviour : public MoveToBehaviour {
 public:
  float velocity = 4;

  void MoveTo(engine::Vec3 target) override;
  void MoveTo(engine::Vec3 target, float duration) override { StartRoutine(Slide(target, duration)); }

 private:
  engine::Routine Slide(engine::Vec3 target, float duration);
};

}  // namespace PipMeld
