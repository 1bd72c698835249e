#pragma once

#include <functional>

#include "engine/render/mesh_builder.h"

namespace PuddleHop::layout {

// A place on a ball, in degrees: round from the middle of its face, and up from its equator.
struct Spot {
  float yaw = 0;
  float pitch = 0;
};

// Makes a character out of a ball of radius 1, which looks back along the track at the camera.
class Sculptor {
 public:
  engine::MeshBuilder parts;

  Sculptor& Body(engine::Color color);
  Sculptor& Body(const std::function<engine::Color(engine::Vec3)>& pattern);
  // A blob with those radii (across, up, outwards), whose middle lies that far above the surface.
  Sculptor& Dab(engine::Color color, Spot spot, engine::Vec3 radii, float lift = 0);
  // One on either side.
  Sculptor& Pair(engine::Color color, Spot spot, engine::Vec3 radii, float lift = 0);
  Sculptor& Spike(engine::Color color, Spot spot, float radius, float height);

  Sculptor& Eyes(float lift = 0, float size = 1);
  Sculptor& Smile(float halfWidth = 14);
  Sculptor& Feelers(engine::Color stalk, engine::Color tip);

  engine::Mesh Build(float radius) const;
};

}  // namespace PuddleHop::layout
