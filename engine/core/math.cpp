/*
 * Implements the numeric, vector, rotation and box helpers. Degenerate input is settled low down:
 * Normalized turns a vector without a usable length into exactly zero, and the rotation functions
 * test for that zero before they trust a direction. Wrap does the same for angle ranges, and the
 * overloads of MoveTowards and SmoothDamp share one template each.
 */
#include "engine/core/math.h"

#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

int Saturate(double whole) {
  using Limits = std::numeric_limits<int>;
  // Converting not-a-number or an out-of-range value to int is undefined, so both are dealt with
  // before the cast. A double holds both int limits exactly, which a float does not.
  if (std::isnan(whole)) return 0;
  return static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class T>
T StepTowards(T from, T to, float maxDistance) {
  const float distance = glm::distance(from, to);
  // Returns the target itself when it is within reach, so that callers can compare for equality.
  // The zero test also prevents a division by zero when maxDistance is negative.
  return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

// Evaluates the exact solution of a critically damped spring, so large steps stay stable. From 0
// to 10 at rest, with smoothTime 1 and deltaTime 0.5, stiffness is 2, decay 0.368 and newGap
// -7.36: the result is 2.64 and the velocity 7.36.
template <class T>
T Damp(T from, T to, T& velocity, float smoothTime, float deltaTime) {
  if (deltaTime <= 0) return from;
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * deltaTime);
  const T gap = from - to;
  const T drift = (velocity + gap * stiffness) * deltaTime;
  const T newGap = (gap + drift) * decay;
  // The gap has changed sides, so a fast approach has passed the target: stop there.
  if (glm::dot(gap, newGap) < 0) {
    velocity = T(0);
    return to;
  }
  velocity = (velocity - drift * stiffness) * decay;
  return to + newGap;
}

// Crossing with a nearly parallel axis would give a vector too short to trust, so a steep
// direction uses kRight instead.
Vec3 AnyPerpendicular(Vec3 direction) {
  return Normalized(glm::cross(direction, std::abs(direction.y) < 0.9f ? kUp : kRight));
}

// Rounding noise must not turn 0 into 359.9999, nor 90 into 89.9999.
float TidyAngle(double radians) {
  const double degrees = radians * 180 / glm::pi<double>();
  const double whole = std::round(degrees);
  return Wrap(static_cast<float>(std::abs(degrees - whole) < 1e-4 ? whole : degrees), 360);
}

}  // namespace

int RoundToInt(float value) { return Saturate(std::nearbyint(value)); }
int FloorToInt(float value) { return Saturate(std::floor(value)); }
int CeilToInt(float value) { return Saturate(std::ceil(value)); }
int SaturatingAdd(int a, int b) { return Saturate(static_cast<double>(a) + b); }

float Wrap(float value, float length) {
  if (length <= 0) return 0;
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can land on length itself: a tiny negative angle plus 360 is 360 in a float, which
  // must become 0. Not-a-number fails both tests and gives 0 too.
  return wrapped > 0 && wrapped < length ? wrapped : 0;
}

// With length 5, a value of 7 lies 2 from the peak and gives 3.
float PingPong(float value, float length) { return length - std::abs(Wrap(value, 2 * length) - length); }

float AngleBetween(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; the other way, 340 becomes -20.
  const float turn = Wrap(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float MoveTowards(float from, float to, float maxDistance) { return StepTowards(from, to, maxDistance); }
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) { return StepTowards(from, to, maxDistance); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) { return StepTowards(from, to, maxDistance); }

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
  return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 vector) { return Normalized(Vec3(vector, 0)); }

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : Vec3(0);
}

// Unlike an arc cosine, this stays accurate near 0 and 180 and needs no unit vectors. Adding 0
// turns a dot product of -0 into +0, for which a zero vector gives 0 rather than 180.
float AngleBetween(Vec3 a, Vec3 b) { return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.f)); }

float Heading(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }

Vec2 FromHeading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  t = Clamp01(t);
  const Vec3 start = Normalized(from);
  const Vec3 end = Normalized(to);
  Vec3 axis = Normalized(glm::cross(start, end));
  // No axis means parallel, opposite or zero vectors. The first and last blend straight; opposite
  // ones make a half turn about an arbitrary perpendicular.
  if (axis == Vec3(0)) {
    if (glm::dot(start, end) >= 0) return Lerp(from, to, t);
    axis = AnyPerpendicular(start);
  }
  return AroundAxis(axis, AngleBetween(start, end) * t) * start * Mix(glm::length(from), glm::length(to), t);
}

Quat FromEuler(Vec3 degrees) {
  return AroundAxis(kUp, degrees.y) * AroundAxis(kRight, degrees.x) * AroundAxis(kForward, degrees.z);
}

Vec3 ToEuler(Quat rotation) {
  // The matrix columns are the rotated axes. Doubles keep the noise below what TidyAngle rounds
  // away.
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
  const double level = std::hypot(forward.x, forward.z);
  if (level < 1e-3) {
    // Looking straight up or down, yaw and roll are the same turn: call it all yaw.
    return {forward.y < 0 ? 90 : 270, TidyAngle(std::atan2(-right.z, right.x)), 0};
  }
  // A positive pitch looks down, so looking up by 30 reads as 330.
  return {TidyAngle(std::atan2(-forward.y, level)), TidyAngle(std::atan2(forward.x, forward.z)),
          TidyAngle(std::atan2(right.y, up.y))};
}

Quat AroundAxis(Vec3 axis, float degrees) {
  const Vec3 direction = Normalized(axis);
  return degrees == 0 || direction == Vec3(0) ? kNoRotation : glm::angleAxis(Radians(degrees), direction);
}

Quat Facing(Vec3 direction, Vec3 up) {
  const Vec3 forward = Normalized(direction);
  if (forward == Vec3(0)) return kNoRotation;
  Vec3 right = Normalized(glm::cross(up, forward));
  // Here the direction runs along up, or up is zero, so another right-hand axis has to be chosen.
  if (right == Vec3(0)) right = std::abs(forward.y) > 0.9f ? kRight : AnyPerpendicular(forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat Nlerp(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation; flipping one makes the blend take the
  // shorter way.
  if (glm::dot(from, to) < 0) to = -to;
  t = Clamp01(t);
  return glm::normalize(from * (1 - t) + to * t);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 size = Size();
  Vec3 reach(0);
  // Adds up how far each box edge extends along the world axes. A 2 by 1 by 1 box turned 90
  // degrees about z gives 1 by 2 by 1, without visiting its corners.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * size[axis];
  return Around(matrix * glm::vec4(Center(), 1), reach);
}

}  // namespace engine
