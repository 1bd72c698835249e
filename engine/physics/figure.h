#pragma once

#include <optional>

#include "engine/core/math.h"

// Geometry as both kinds of physics see it. Flat physics uses the same types, with z at 0 and turns about z.
namespace engine::physics {

// Shapes this close count as touching.
inline constexpr float kTouchGap = 2e-4f;
// No shape is made thinner than this, so that a zero scale leaves something the libraries can work with.
inline constexpr float kLeastExtent = 1e-4f;

// Finite, and small enough to square. Whatever is not stays out of the simulation.
inline bool IsSound(float value) { return std::abs(value) < 1e6f; }
inline bool IsSound(Vec3 vector) { return IsSound(vector.x) && IsSound(vector.y) && IsSound(vector.z); }

struct Pose {
  Vec3 position{0};
  Quat rotation = kNoRotation;

  Vec3 ToWorld(Vec3 point) const { return position + rotation * point; }
  bool operator==(const Pose&) const = default;
};

// How far apart two convex pieces are. If they overlap, the distance is 0 or less and the rest means nothing.
struct Gap {
  float distance = 0;
  Vec3 point{0};   // on the second piece
  Vec3 normal{0};  // from the second to the first
};

struct MassSpread {
  float volume = 0;
  Vec3 center{0};
  Vec3 inertia{0};  // about the centre, for a mass of 1
};

// A collider's shape at one scale: one or more convex pieces in a library's own form.
class Figure {
 public:
  virtual ~Figure() = default;

  virtual int PieceCount() const = 0;
  // The greatest dot product of a point of the piece with a unit direction.
  virtual float Reach(int piece, Vec3 direction) const = 0;
  // The other figure is of the same library.
  virtual Gap GapTo(int piece, const Pose& pose, const Figure& other, int otherPiece, const Pose& otherPose) const = 0;

  // Tight, and slower than LooseBounds.
  Bounds ExactBounds(const Pose& pose) const;
  Bounds LooseBounds(const Pose& pose) const;
  // Of a sphere about the origin that holds it all.
  float Radius() const { return radius_; }
  // Half of its least width.
  float Thickness() const { return thickness_; }
  const MassSpread& Spread() const { return spread_; }

 protected:
  // For the constructor, once the pieces are made.
  void Measure();

  Bounds bounds_;
  MassSpread spread_;

 private:
  float radius_ = 0;
  float thickness_ = 0;
};

// A figure on its way from one pose to another.
struct Passage {
  const Figure& figure;
  Pose from;
  Pose to;
};

struct Impact {
  float time = 0;  // from 0 to 1 of the way
  Vec3 point{0};
  Vec3 normal{0};  // from the second figure to the first
};

bool AreWithin(float distance, const Figure& a, const Pose& poseA, const Figure& b, const Pose& poseB);
std::optional<Impact> FirstImpact(const Passage& a, const Passage& b);

inline Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }
inline Bounds Joined(const Bounds& a, const Bounds& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
inline bool Meet(const Bounds& a, const Bounds& b) {
  return a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z &&
         b.min.z <= a.max.z;
}

}  // namespace engine::physics
