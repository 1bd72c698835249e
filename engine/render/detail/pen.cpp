#include "engine/render/detail/pen.h"

#include "engine/render/screen.h"

namespace engine {
namespace {

// In clip space: far less than a pixel, and more than rounding errors.
constexpr float kEdgeTolerance = 1e-4f;
constexpr float kUprightTolerance = 1e-5f;

bool IsFinite(const Corner& corner) {
  return std::isfinite(corner.position.x + corner.position.y + corner.position.z + corner.position.w);
}

}  // namespace

void Pen::SetTransform(const Mat4& transform) {
  transform_ = transform;
  localToClip_ = view_.WorldToClip() * transform;
}

void Pen::PushClip(const Rect& screenRect) {
  const Vec2 scale = 2.f / screen::Size();
  const Rect outer = clips_.back();
  clips_.push_back(
      {glm::max(outer.min, screenRect.min * scale - 1.f), glm::min(outer.max, screenRect.max * scale - 1.f)});
}

void Pen::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
}

Vec2 Pen::PixelsPerUnit(Vec2 point) const {
  const Vec2 stretch{glm::length(Vec3(transform_[0])), glm::length(Vec3(transform_[1]))};
  return stretch * view_.ScreensPerUnit(transform_ * glm::vec4(point, 0, 1)) * targetSize_.y;
}

bool Pen::IsUpright() const {
  const auto runsAlong = [&](int axis) {
    const glm::vec4 step = glm::abs(localToClip_[axis]);
    return step[1 - axis] + step.z + step.w <= step[axis] * kUprightTolerance;
  };
  return runsAlong(0) && runsAlong(1) && localToClip_[3].w > 0;
}

Rect Pen::ToClip(const Rect& rect) const {
  const Vec2 from = localToClip_ * glm::vec4(rect.min, 0, 1) / localToClip_[3].w;
  const Vec2 to = localToClip_ * glm::vec4(rect.max, 0, 1) / localToClip_[3].w;
  return {glm::min(from, to), glm::max(from, to)};
}

bool Pen::MayShow(const Rect& rect) const {
  // Art that lies at the eye would be rasterised at the largest size, only to be clipped away.
  const auto isTooNear = [this](float x, float y) {
    const glm::vec4 corner = localToClip_ * glm::vec4(x, y, 0, 1);
    return corner.z < -corner.w;
  };
  if (isTooNear(rect.min.x, rect.min.y) && isTooNear(rect.max.x, rect.min.y) && isTooNear(rect.min.x, rect.max.y) &&
      isTooNear(rect.max.x, rect.max.y)) {
    return false;
  }
  return !IsUpright() || clips_.back().Overlaps(ToClip(rect));
}

glm::vec4 Pen::Ink(Color color, Blend blend) const {
  const float alpha = Clamp01(color.a * tint_.a);
  return {RgbOf(color * tint_) * alpha, blend == Blend::Add ? 0 : alpha};
}

void Pen::Cover(const Rect& rect) {
  const bool withinDepthRange = std::abs(localToClip_[3].z) < localToClip_[3].w;
  if (!IsUpright() || !withinDepthRange) return;
  const Rect covered = ToClip(rect);
  const Vec2 from = glm::max(covered.min, clips_.back().min);
  const Vec2 to = glm::min(covered.max, clips_.back().max);
  if (from.x > kEdgeTolerance - 1 || to.x < 1 - kEdgeTolerance) return;

  // An edge within the screen is given a pixel's overlap, so that no sample is missed by both sides.
  const float pixel = 2 / targetSize_.y;
  const float bottom = from.y < kEdgeTolerance - 1 ? -1 : from.y + pixel;
  const float top = to.y > 1 - kEdgeTolerance ? 1 : to.y - pixel;
  if (bottom < top) list_.CoverRows(bottom, top, depth_);
}

void Pen::Draw(Polygon& polygon) {
  for (Corner& corner : polygon) corner.position = localToClip_ * corner.position;
  if (!std::ranges::all_of(polygon, IsFinite)) return;
  Cut(polygon, clips_.back());
  const auto count = static_cast<std::uint32_t>(polygon.size());
  if (count < 3) return;

  const auto first = static_cast<std::uint32_t>(list_.Vertices().size());
  for (const Corner& corner : polygon) list_.AddVertex({corner.position, {corner.uv, 0, 0}, ToPixel(corner.color)});
  // Cutting off every other corner, round after round, makes fat triangles, which fill faster than a fan's slivers.
  for (std::uint32_t step = 1; 2 * step < count; step *= 2) {
    for (std::uint32_t i = 0; i + step < count; i += 2 * step) {
      list_.AddTriangle(first + i, first + i + step, first + (i + 2 * step < count ? i + 2 * step : 0));
    }
  }
}

}  // namespace engine
