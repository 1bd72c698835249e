#pragma once

#include "engine/animation/animator.h"
#include "engine/input/input.h"

namespace XenoVolley {

// Moves the ship as the first finger moves, wherever that is, and keeps it on the screen.
class Player : public engine::Component {
 public:
  static constexpr char MovingLeft[] = "movingLeft";
  static constexpr char MovingRight[] = "movingRight";
  static constexpr float kUnitsPerPixel = 0.01f;

  // Banks the ship for exactly left or exactly right. It moves nothing.
  void OnMove(engine::Vec2 value);

 private:
  void OnWake() override { _animator = Get<engine::Animator>(); }
  void OnFrame() override;

  engine::Handle<engine::Animator> _animator;
  engine::Vec2 inputDirection{0};
  engine::Touch touch;
};

}  // namespace XenoVolley
