/*
 * Turns points in world space into camera-facing geometry whose look comes from its vertex colors.
 * Each draw function gathers its vertices first and passes them to the painter in one call, with
 * the patch of an empty Art and a single texture position throughout.
 */
#include "engine/effects/ribbon.h"

#include <array>
#include <vector>

#include "engine/render/painter.h"

namespace engine {

void DrawRibbon(Painter& painter, std::span<const RibbonPoint> points, Blend blend) {
  const Vec3 view = painter.ViewRotation() * kForward;
  std::vector<Vertex> quads;
  Vertex lastLeft, lastRight;
  Vec3 side(0);
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Taken between both neighbours, so the band bends evenly at a corner. Of 4 points, i = 1 uses
    // 2 and 0, while the ends use themselves in place of the missing one: i = 0 uses 1 and 0, i =
    // 3 uses 3 and 2.
    const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
    // Where points coincide or the band runs straight along the view, there is no sideways
    // direction, so the previous one is kept.
    if (const Vec3 across = Normalized(glm::cross(along, view)); across != Vec3(0)) side = across;

    const RibbonPoint& point = points[i];
    const Vertex left{point.position - side * (point.width / 2), Vec2(0.5f), point.color};
    const Vertex right{point.position + side * (point.width / 2), Vec2(0.5f), point.color};
    if (i > 0) quads.insert(quads.end(), {lastLeft, lastRight, right, left});
    lastLeft = left;
    lastRight = right;
  }
  painter.Quads(painter.PatchOf(Art(), Vec2(1)), quads, blend);
}

void DrawDot(Painter& painter, const RibbonPoint& point, Blend blend) {
  constexpr int kSides = 20;
  const Quat view = painter.ViewRotation();
  // Corners lie 18 degrees apart; corner 20 is at 360 and closes the circle onto corner 0.
  const auto rim = [&](int side) {
    const Vec3 outwards = view * Vec3(FromHeading(360.f * side / kSides), 0);
    return Vertex{point.position + outwards * (point.width / 2), Vec2(0.5f), point.color};
  };
  std::array<Vertex, kSides * 3> fan;
  for (int side = 0; side < kSides; ++side) {
    fan[side * 3] = {point.position, Vec2(0.5f), point.color};
    fan[side * 3 + 1] = rim(side);
    fan[side * 3 + 2] = rim(side + 1);
  }
  painter.Triangles(painter.PatchOf(Art(), Vec2(1)), fan, blend);
}

const Art& DiscArt() {
  static const Art disc =
      Art::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
                   R"(<circle cx="32" cy="32" r="31" fill="#fff"/></svg>)");
  return disc;
}

void Include(Bounds& bounds, Vec3 center, float radius) {
  bounds.min = glm::min(bounds.min, center - radius);
  bounds.max = glm::max(bounds.max, center + radius);
}

}  // namespace engine
