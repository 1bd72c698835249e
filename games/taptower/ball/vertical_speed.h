/*
 * Replaces a body's vertical speed outright and keeps its sideways motion.
 */
#pragma once

#include "engine/physics3d/physics3d.h"

namespace TapTower {

inline void SetVerticalSpeed(engine::Body3D& body, float speed) {
  engine::Vec3 velocity = body.Velocity();
  velocity.y = speed;
  body.SetVelocity(velocity);
}

}  // namespace TapTower
