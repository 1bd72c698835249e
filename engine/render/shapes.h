#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/mesh.h"

// The geometry behind MeshBuilder, which says what each shape's numbers mean.
namespace engine::shapes {

// Convex faces, wound as a mesh's triangles are.
struct Surface {
  using Face = std::vector<std::uint32_t>;

  std::vector<MeshVertex> vertices;
  std::vector<Face> faces;
};

Surface Box(Vec3 size, float bevel, int sides);
Surface Capsule(float radius, float height, int sides);
Surface Torus(float radius, float tubeRadius, int sides);
Surface Sector(float innerRadius, float outerRadius, float height, float fromDegrees, float toDegrees, float bevel,
               int sides);
Surface Lathe(const std::vector<Vec2>& profile, int sides);
Surface Extrude(std::vector<Vec2> outline, float depth, float bevel, int sides);
Surface Plane(Vec2 size);

}  // namespace engine::shapes
