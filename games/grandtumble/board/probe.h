#pragma once

#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"

namespace GrandTumble {

// The first solid thing along a ray: a tile, a trap or an obstacle. Pickups, spikes and the character are triggers.
inline engine::Handle<engine::Object> Probe(engine::Vec3 from, engine::Vec3 direction, float length) {
  const engine::Hit hit = engine::physics3d::CastRay({from, direction}, length, {.triggers = false});
  return hit ? &hit.collider->Owner() : nullptr;
}

// Whether the board goes on that way from a tile. The ray starts inside the tile, and so misses it.
inline bool HasNeighbour(engine::Vec3 tile, engine::Vec3 direction) {
  constexpr float kDepth = 0.25f;
  return static_cast<bool>(Probe(tile - engine::kUp * kDepth, direction, 1));
}

// Far enough below the screen to be recycled.
inline bool IsLeftBehind(const engine::Object& object) {
  constexpr float kViewportHeight = -0.1f;
  return engine::Camera::Main()->WorldToViewport(object.Position()).y <= kViewportHeight;
}

}  // namespace GrandTumble
