#pragma once

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "games/xenovolley/ships/shooter.h"

namespace XenoVolley {

// Moves the ship as the first finger moves, wherever that is, and keeps it on the screen.
class Player : public engine::Component {
 public:
  static constexpr char MovingLeft[] = "movingLeft";
  static constexpr char MovingRight[] = "movingRight";
  static constexpr float kUnitsPerPixel = 0.01f;

  engine::Handle<Shooter> shooter;
  // These take no part in the movement: the ship may go right up to the edges.
  float paddingLeft = 0, paddingRight = 0, paddingBottom = 0, paddingTop = 0;
  engine::Vec2 minBounds{0}, maxBounds{0};

  // Banks the ship for exactly left or exactly right. It moves nothing.
  void OnMove(engine::Vec2 value);

 private:
  void OnWake() override;
  void OnFrame() override;

  engine::Handle<engine::Animator> _animator;
  engine::Vec2 inputDirection{0};
  engine::Touch touch;
};

}  // namespace XenoVolley
