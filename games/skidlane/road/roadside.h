#pragma once

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/text/world_text.h"

namespace SkidLane {

// The sign that numbers a turn. It stays readable however its piece lies, and greets the car.
class RoadNumber : public engine::Component {
 public:
  static constexpr char kPlayTrigger[] = "Play";

 private:
  void OnWake() override;
  void OnEnabled() override;
  void OnTriggerBegin(engine::Collider& other) override;

  engine::Handle<engine::Animator> _anim;
  engine::Handle<engine::WorldText> _text;
  float _scale = 1;
};

// Plays its animation when the car crosses it, and is gone soon after.
class StartLine : public engine::Component {
 public:
  static constexpr char kCrossedState[] = "Crossed";

  engine::Handle<engine::Sprite> spriteRend;

 private:
  void OnFrame() override;

  bool done = false;
};

// Stands its object upright.
class FaceUp : public engine::Component {
  void OnStart() override { Owner().SetAngle(0); }
};

// Rings when a star is touched, on an object that outlasts the star.
class DiamondSoundScript : public engine::Component {
  void OnTriggerBegin(engine::Collider& other) override;
};

}  // namespace SkidLane
