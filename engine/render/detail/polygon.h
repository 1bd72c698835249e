#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Corner {
  glm::vec4 position;
  Vec2 uv;
  glm::vec4 color;  // premultiplied
};

// Convex.
using Polygon = std::vector<Corner>;

// Keeps the part whose positions have a dot product with `side` of 0 or more.
void Cut(Polygon& polygon, glm::vec4 side);
// Keeps the part whose x and y, once divided by w, lie within the rectangle.
void Cut(Polygon& polygon, const Rect& rect);

}  // namespace engine
