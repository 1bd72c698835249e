#include "engine/render/detail/pen.h"

#include "engine/render/screen.h"

namespace engine {
namespace {

// In clip space: far less than a pixel, and more than rounding errors.
constexpr float kEdgeTolerance = 1e-4f;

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
  const Mat4& m = localToClip_;
  return m[0].y == 0 && m[1].x == 0 && m[0].w == 0 && m[1].w == 0 && m[3].w == 1;
}

bool Pen::MayShow(const Rect& rect) const {
  if (!IsUpright()) return true;
  const Vec2 from = ToClip(rect.min);
  const Vec2 to = ToClip(rect.max);
  return clips_.back().Overlaps({glm::min(from, to), glm::max(from, to)});
}

glm::vec4 Pen::Ink(Color color, Blend blend) const {
  const float alpha = Clamp01(color.a * tint_.a);
  return {RgbOf(color * tint_) * alpha, blend == Blend::Add ? 0 : alpha};
}

void Pen::Cover(const Rect& rect) {
  const bool withinDepthRange = localToClip_[0].z == 0 && localToClip_[1].z == 0 && std::abs(localToClip_[3].z) < 1;
  if (!IsUpright() || !withinDepthRange) return;
  const Vec2 from = glm::max(glm::min(ToClip(rect.min), ToClip(rect.max)), clips_.back().min);
  const Vec2 to = glm::min(glm::max(ToClip(rect.min), ToClip(rect.max)), clips_.back().max);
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
