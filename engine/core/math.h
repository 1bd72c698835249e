#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace engine {

// Like a float, a vector holds nothing until it is given a value: write `Vec3 speed{0};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Numbers.

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// Halves go to the even neighbour. Values beyond an int's range saturate, and not-a-number gives 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

// A sum that stops at the ends of an int's range, for counters whose stored value may be anything.
int SaturatingAdd(int a, int b);

// Wraps into [0, length).
float Wrap(float value, float length);
// Runs from 0 to length and back as the value grows.
float PingPong(float value, float length);
// The shortest turn from one angle to another, in (-180, 180].
float AngleBetween(float from, float to);

// Blends numbers, vectors or colours. Lerp keeps t within 0 to 1; Mix lets it overshoot.
template <class T>
constexpr T Mix(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return t >= 1 ? to : Mix(from, to, Clamp01(t));
}
// Where the value lies between the two ends, from 0 to 1. Equal ends give 0.
float InverseLerp(float from, float to, float value);

float MoveTowards(float from, float to, float maxDistance);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

// Follows a target like a critically damped spring, without overshooting. The caller keeps the velocity.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

// Vectors.

// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
// From 0 to 180.
float AngleBetween(Vec3 a, Vec3 b);
// Counter-clockwise from +x, in [-180, 180], and back.
float Heading(Vec2 direction);
Vec2 FromHeading(float degrees);
// Turns one vector into the other along an arc while blending their lengths.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

// Rotations.

// Applied z, then x, then y, and read back in [0, 360).
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
Quat AroundAxis(Vec3 axis, float degrees);
// The rotation whose forward is the given direction.
Quat Facing(Vec3 direction, Vec3 up = kUp);
Quat Slerp(Quat from, Quat to, float t);
// The normalised linear blend, by the shorter way.
Quat Nlerp(Quat from, Quat to, float t);

// Regions.

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};

// A box along the axes.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }
  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) / 2.f; }
  // The smallest such box that holds this one once the matrix has moved it.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
