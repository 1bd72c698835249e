/*
 * Describes rounded rectangles in two ways: as pictures for the atlas and as outlines for
 * polygons. The constructor brings the paint's measures within what the size allows, and the steps
 * after it rely on that. PictureOf chooses a resolution, rounds the measures into a key and hands
 * the atlas a function that renders the bitmap from distances to the edge. RoundedOutline takes
 * its number of steps from outside, and CornerSteps finds one that suits a radius in pixels.
 */
#include "engine/render/detail/shape.h"

namespace engine {
namespace {

constexpr std::uint64_t kShapeKey = 0x5348415045;
// A hard edge is pictured finer than it appears, to stay crisp wherever it falls between pixels.
constexpr float kTexelsPerPixel = 1.5f;
constexpr float kEdgeTexels = 1.3f;
constexpr float kTexelsAcrossSoftness = 14;
constexpr float kFewestTexels = 4;
constexpr float kMostTexels = 384;
// Shapes whose proportions differ by less than a step share a picture.
constexpr float kSizeStepsPerDoubling = 5;
constexpr float kAspectStepsPerDoubling = 24;
constexpr float kStepsAcrossShorterSide = 128;

constexpr float kMostSagInPixels = 0.2f;
constexpr int kMostCornerSteps = 24;

// Negative values and NaN both give 0, as neither compares greater than 0.
float Limited(float value, float most) { return value > 0 ? std::min(value, most) : 0; }
float ShorterSide(Vec2 size) { return std::min(size.x, size.y); }

// Negative inside.
float DistanceToEdge(Vec2 fromCenter, Vec2 size, float radius) {
  // For a size of 10 by 10, a radius of 2 and the point (5, 0), beyond is (2, -3) and the distance
  // is 2 + 0 - 2 = 0, on the edge.
  const Vec2 beyond = glm::abs(fromCenter) - size / 2.f + radius;
  return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
}

// The shape and its softness fill the bitmap but for one texel all round.
Bitmap Render(const Shape& shape, glm::ivec2 texels) {
  const Vec2 texel = (shape.size + shape.softness) / Vec2(texels);
  // A hard edge still gets a ramp a little over a texel wide, so that it is not jagged.
  const float blur = std::max(shape.softness, kEdgeTexels * ShorterSide(texel));
  const auto inside = [&](float distance) {
    const float share = Clamp01(0.5f - distance / blur);
    return blur > shape.softness ? share : glm::smoothstep(0.f, 1.f, share);
  };
  const Vec2 lip{0, shape.lip};

  Bitmap bitmap(texels + 2);
  for (int y = 0; y < bitmap.size.y; ++y) {
    // The left half is mirrored onto the right. Rounding up includes the middle column of an odd
    // width: 7 columns take x from 0 to 3.
    for (int x = 0; x < (bitmap.size.x + 1) / 2; ++x) {
      const Vec2 point = (Vec2(x, y) + 0.5f - Vec2(bitmap.size) / 2.f) * texel;
      const float distance = DistanceToEdge(point, shape.size, shape.radius);
      const float alpha = inside(distance) - (shape.stroke > 0 ? inside(distance + shape.stroke) : 0);
      // The face leaves a strip for the lip at the low end of y. With a height of 10 and a lip of
      // 2, it spans -3 to 5 of -5 to 5.
      const float face =
          shape.lip > 0 ? inside(DistanceToEdge(point - lip / 2.f, shape.size - lip, shape.radius)) : alpha;
      bitmap.At(x, y) = bitmap.At(bitmap.size.x - 1 - x, y) = ToPixel({Vec3(Mix(face, alpha, kLipShade)), alpha});
    }
  }
  return bitmap;
}

}  // namespace

// A stroke that would meet itself in the middle becomes a solid fill, and a stroke rules out a
// lip. The lip needs the final stroke and the radius needs the final lip, so the members must be
// declared in that order.
Shape::Shape(Vec2 extent, const Paint& paint)
    : size(extent),
      stroke(paint.stroke < ShorterSide(extent) / 2 ? Limited(paint.stroke, extent.x) : 0),
      lip(stroke > 0 ? 0 : Limited(paint.lip, extent.y / 2)),
      radius(Limited(paint.cornerRadius, ShorterSide(extent - Vec2(0, lip)) / 2)),
      softness(Limited(paint.softness, 4 * ShorterSide(extent))) {}

ShapePicture PictureOf(const Shape& shape, Vec2 pixelsPerUnit, Atlas& atlas) {
  Vec2 texelsPerUnit = pixelsPerUnit * kTexelsPerPixel;
  if (shape.softness > 0) texelsPerUnit = glm::min(texelsPerUnit, kTexelsAcrossSoftness / shape.softness);
  const Vec2 reach = shape.size + shape.softness;
  const Vec2 wanted = glm::clamp(reach * texelsPerUnit, kFewestTexels, kMostTexels);
  // Sizes snap to five steps per doubling, so that similar ones share a picture: 100 texels become
  // 97.
  const glm::ivec2 texels =
      glm::round(glm::exp2(glm::round(glm::log2(wanted) * kSizeStepsPerDoubling) / kSizeStepsPerDoubling));

  std::uint64_t key = MixKey(MixKey(kShapeKey, texels.x), texels.y);
  key = MixKey(key, RoundToInt(std::log2(shape.size.x / shape.size.y) * kAspectStepsPerDoubling));
  for (float measure : {shape.stroke, shape.lip, shape.radius, shape.softness}) {
    // Rounding up keeps a thin stroke distinct from none, and the small subtraction stops a
    // rounding error from adding a step. A radius of 5 on a shorter side of 10 gives 64.
    key = MixKey(key, CeilToInt(measure / ShorterSide(shape.size) * kStepsAcrossShorterSide - 0.01f));
  }
  return {atlas.Get(key, [&] { return Render(shape, texels); }), shape.softness / 2 + reach / Vec2(texels)};
}

std::vector<Vec2> RoundedOutline(const Rect& rect, float radius, int steps) {
  const Rect inner{rect.min + radius, rect.max - radius};
  const Vec2 centers[] = {inner.min, {inner.max.x, inner.min.y}, inner.max, {inner.min.x, inner.max.y}};
  std::vector<Vec2> outline(4 * (steps + 1));
  for (int step = 0; step <= steps; ++step) {
    const float turned = steps > 0 ? static_cast<float>(step) / static_cast<float>(steps) : 0;
    // The last offset is written out exactly, so that rounding does not tilt the straight sides.
    // With no steps, it is each corner's only point.
    Vec2 offset = step == steps ? Vec2(0, -radius) : -radius * FromHeading(90 * turned);
    for (int corner = 0; corner < 4; ++corner) {
      outline[corner * (steps + 1) + step] = centers[corner] + offset;
      offset = {-offset.y, offset.x};
    }
  }
  return outline;
}

int CornerSteps(float radiusInPixels) {
  if (radiusInPixels <= 0) return 0;
  // An arc's sag is about radius * angle² / 8. A radius of 10 pixels allows steps of 0.4 radians,
  // so a quarter turn takes 4.
  const float stepAngle = std::sqrt(8 * kMostSagInPixels / radiusInPixels);
  return std::clamp(CeilToInt(kPi / 2 / stepAngle), 1, kMostCornerSteps);
}

}  // namespace engine
