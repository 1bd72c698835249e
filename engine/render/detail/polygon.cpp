/*
 * Cuts convex polygons against planes in clip space, blending position, uv and colour where an
 * edge crosses, and cuts to a rectangle by four such planes in turn.
 */
#include "engine/render/detail/polygon.h"

namespace engine {

void Cut(Polygon& polygon, glm::vec4 side) {
  const auto distance = [&](const Corner& corner) { return glm::dot(side, corner.position); };
  // An empty polygon also returns here, so the remainder by count below never divides by zero.
  if (std::ranges::all_of(polygon, [&](const Corner& corner) { return distance(corner) >= 0; })) return;

  // The part that is kept grows behind the old corners, which then make way for it.
  const std::size_t count = polygon.size();
  for (std::size_t i = 0; i < count; ++i) {
    // These are copies because push_back may move the corners.
    const Corner from = polygon[i];
    const Corner to = polygon[(i + 1) % count];
    if (distance(from) >= 0) polygon.push_back(from);
    // A corner exactly on the side is kept once and adds no crossing. Distances of 3 and -1 cross
    // at t = 0.75.
    if (distance(from) * distance(to) < 0) {
      const float t = distance(from) / (distance(from) - distance(to));
      polygon.push_back({Mix(from.position, to.position, t), Mix(from.uv, to.uv, t), Mix(from.color, to.color, t)});
    }
  }
  polygon.erase(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(count));
}

void Cut(Polygon& polygon, const Rect& rect) {
  Cut(polygon, glm::vec4(1, 0, 0, -rect.min.x));
  Cut(polygon, glm::vec4(-1, 0, 0, rect.max.x));
  Cut(polygon, glm::vec4(0, 1, 0, -rect.min.y));
  Cut(polygon, glm::vec4(0, -1, 0, rect.max.y));
}

}  // namespace engine
