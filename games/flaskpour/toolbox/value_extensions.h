#pragma once

#include "engine/core/color.h"
#include "engine/core/random.h"

namespace flaskpour {

namespace VectorExtensions {

using engine::Vec2;
using engine::Vec3;

inline Vec2 WithX(Vec2 vec, float x) { return {x, vec.y}; }
inline Vec2 WithY(Vec2 vec, float y) { return {vec.x, y}; }
inline Vec3 WithX(Vec3 vec, float x) { return {x, vec.y, vec.z}; }
inline Vec3 WithY(Vec3 vec, float y) { return {vec.x, y, vec.z}; }
inline Vec3 WithZ(Vec3 vec, float z) { return {vec.x, vec.y, z}; }
inline Vec3 WithXY(Vec3 vec, float x, float y) { return {x, y, vec.z}; }
inline Vec3 WithXZ(Vec3 vec, float x, float z) { return {x, vec.y, z}; }
inline Vec3 WithYZ(Vec3 vec, float y, float z) { return {vec.x, y, z}; }
inline Vec2 ToXZ(Vec3 vec) { return {vec.x, vec.z}; }
inline Vec3 ToXZtoXYZ(Vec2 vec, float y = 0) { return {vec.x, y, vec.y}; }

// A range runs from its x to its y.
inline float RandomWithIn(Vec2 range) { return engine::Random().Float(range.x, range.y); }
inline int RandomWithIn(glm::ivec2 range) { return engine::Random().Int(range.x, range.y); }
inline float Lerb(Vec2 range, float t) { return engine::Lerp(range.x, range.y, t); }
inline float Clamp(Vec2 range, float value) { return value < range.x ? range.x : std::min(value, range.y); }

// The point of the segment from the origin to `vec` that lies nearest to `point`.
inline Vec3 GetNearestPointToVector(Vec3 vec, Vec3 point, float* distance = nullptr, bool* endNearest = nullptr) {
  const float along = glm::dot(vec, point);
  const float whole = glm::dot(vec, vec);
  const Vec3 nearest = vec * engine::InverseLerp(0, whole, along);
  if (distance) *distance = glm::distance(nearest, point);
  if (endNearest) *endNearest = along <= 0 || along >= whole;
  return nearest;
}

}  // namespace VectorExtensions

namespace PrimitiveExtensions {

// Cuts towards zero, to a multiple of ten to the power `digit`.
inline float FloorTo(float value, int digit) {
  const double step = std::pow(10.0, digit);
  return static_cast<float>(std::trunc(value / step) * step);
}

}  // namespace PrimitiveExtensions

namespace ColorExtensions {

inline engine::Color WithAlpha(engine::Color color, float a) { return color.WithAlpha(a); }

}  // namespace ColorExtensions

}  // namespace flaskpour
