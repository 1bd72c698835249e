#pragma once

#include <optional>

#include "engine/physics/collider.h"

// What the main camera sees under a finger.
namespace engine {

// The nearest collider, 2D or 3D. Of flat ones at the same depth, one that takes presses is preferred.
Hit PickCollider(Vec2 screenPoint);
// Where the finger's ray meets that collider, whatever lies in front of it.
std::optional<Vec3> PointOnCollider(const Collider& collider, Vec2 screenPoint);

}  // namespace engine
