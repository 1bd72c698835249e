#pragma once

#include "engine/render/detail/atlas.h"
#include "engine/render/paint.h"

namespace engine {

// How bright a lip is beside the face above it.
inline constexpr float kLipShade = 0.76f;

// The rounded shape of a paint without art, with its measures limited to what fits its size.
struct Shape {
  Shape(Vec2 extent, const Paint& paint);

  Vec2 size;
  float stroke;
  float lip;
  float radius;
  float softness;
};

// A shape as a white picture, which reaches beyond the shape by a margin.
struct ShapePicture {
  const Picture& picture;
  Vec2 margin;
};

ShapePicture PictureOf(const Shape& shape, Vec2 pixelsPerUnit, Atlas& atlas);

// Points round a rounded rectangle, counter-clockwise from the bottom of its left side, with `steps` + 1 to each
// corner.
std::vector<Vec2> RoundedOutline(const Rect& rect, float radius, int steps);
// How many steps make a corner of that radius look round.
int CornerSteps(float radiusInPixels);

}  // namespace engine
