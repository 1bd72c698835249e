/*
 * Draws a polyline as a dot at each distinct point and a ribbon between neighbours. The points are
 * in world space, so the world bounds come first and the local ones are derived from them.
 */
#include "engine/effects/line.h"

#include "engine/effects/ribbon.h"
#include "engine/render/painter.h"

namespace engine {

Bounds Line::LocalBounds() const { return WorldBounds().Transformed(glm::inverse(Owner().Matrix())); }

Bounds Line::WorldBounds() const {
  // Starting at a real point keeps the owner's position out of the box.
  Bounds bounds = Bounds::Around(points.empty() ? Owner().Position() : points.front(), Vec3(0));
  for (const Vec3& point : points) Include(bounds, point, width / 2);
  return bounds;
}

void Line::Draw(Painter& painter) const {
  if (points.size() < 2) return;
  // The points are already in world space, so the owner's transform must not apply.
  painter.SetTransform(Mat4(1));
  for (std::size_t i = 0; i < points.size(); ++i) {
    // A repeated point would give a ribbon of no length, and its dot is already drawn.
    if (i > 0 && points[i] == points[i - 1]) continue;
    const RibbonPoint point{points[i], width, color};
    DrawDot(painter, point, blend);
    if (i > 0) DrawRibbon(painter, std::array{RibbonPoint{points[i - 1], width, color}, point}, blend);
  }
}

}  // namespace engine
