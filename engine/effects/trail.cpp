/*
 * Records where its object is drawn at each late frame and draws those points as a ribbon shaped
 * by their age. The points are in world space, so bounds and drawing use them directly. Ages
 * follow scaled time, so the trail freezes when that stands still.
 */
#include "engine/effects/trail.h"

#include "engine/render/painter.h"

namespace engine {

void Trail::OnDisabled() {
  Drawable::OnDisabled();
  Clear();
}

void Trail::OnLateFrame() {
  if (std::exchange(teleports_, Owner().TeleportCount()) != Owner().TeleportCount()) Clear();
  std::erase_if(points_, [this](const Point& point) { return time::Now() - point.time > seconds; });
  if (!emitting) return;

  const Point head{Owner().DrawnPosition(), time::Now()};
  const std::size_t count = points_.size();
  // The newest point moves with the object until it is `spacing` away from the one before. Then it
  // stays put, and the next frame adds a new head.
  if (count >= 2 && glm::distance(points_[count - 2].position, points_[count - 1].position) < spacing) {
    points_.back() = head;
  } else {
    points_.push_back(head);
  }
}

Bounds Trail::LocalBounds() const { return WorldBounds().Transformed(glm::inverse(Owner().Matrix())); }

Bounds Trail::WorldBounds() const {
  Bounds bounds = Bounds::Around(points_.empty() ? Owner().Position() : points_.back().position, Vec3(0));
  for (const Point& point : points_) Include(bounds, point.position, width / 2);
  return bounds;
}

void Trail::Draw(Painter& painter) const {
  if (points_.size() < 2) return;
  std::vector<RibbonPoint> ribbon;
  for (const Point& point : points_) {
    // With `seconds` at 0.3, a point 0.15 seconds old lies at 0.5 on both curves.
    const float along = InverseLerp(0, seconds, static_cast<float>(time::Now() - point.time));
    ribbon.push_back({point.position, width * widthAlong.At(along), color.WithAlpha(color.a * alphaAlong.At(along))});
  }
  painter.SetTransform(Mat4(1));
  DrawRibbon(painter, ribbon, blend);
}

}  // namespace engine
