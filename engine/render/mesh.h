#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal = kUp;
  Color color = kWhite;
};

// Triangles whose corners a, b, c run so that cross(b - a, c - a) points outwards.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  Bounds bounds;
};

// Never changes once built. Build each mesh once (a function's static will do) and share it: models of one mesh are
// drawn together.
using Mesh = std::shared_ptr<const MeshData>;

}  // namespace engine
