/*
 * Geometry and material helpers for the simulated actors: parts are placed relative to an actor,
 * compared, and tested for seams.
 */
#include "engine/physics/actor.h"

namespace engine::physics {
namespace {

constexpr float kSameOffset = 1e-3f;
// The dot product of two rotations is the cosine of half the angle between them, so this allows
// about 0.16 degrees.
constexpr float kSameRotation = 1 - 1e-6f;
constexpr float kSameNormal = 1 - 1e-5f;
constexpr float kFlush = 5e-3f;
constexpr float kGreatestFriction = 10;

float HeightAlong(Vec3 direction, const Piece& piece) {
  const Presence& presence = *piece.presence;
  return glm::dot(presence.pose.position, direction) +
         presence.figure->Reach(piece.index, glm::conjugate(presence.pose.rotation) * direction);
}

}  // namespace

void Actor::Attach(Presence& presence) {
  Pose offset;
  if (presence.pose != pose) {
    const Quat inverse = glm::conjugate(pose.rotation);
    // The world pose is undone by the actor's, so pose times offset gives the presence's pose
    // again. Equal poses skip this and keep an offset free of rounding.
    offset = {inverse * (presence.pose.position - pose.position), inverse * presence.pose.rotation};
  }
  parts.push_back({&presence, presence.figure, offset});
}

// The step's whole acceleration counts before the move, so a body starting at rest already
// travels.
Vec3 Actor::Travel() const { return (velocity + acceleration * time::kStep) * time::kStep; }

bool AreAlike(const std::vector<Part>& a, const std::vector<Part>& b) {
  return std::ranges::equal(a, b, [](const Part& one, const Part& other) {
    // A quaternion and its negative are the same rotation, hence the absolute value.
    return one.figure == other.figure && glm::distance(one.offset.position, other.offset.position) < kSameOffset &&
           std::abs(glm::dot(one.offset.rotation, other.offset.rotation)) > kSameRotation;
  });
}

bool IsSeam(const Piece& piece, Vec3 normal, const Piece& floor, Vec3 floorNormal) {
  return glm::dot(normal, floorNormal) < kSameNormal &&
         HeightAlong(floorNormal, piece) <= HeightAlong(floorNormal, floor) + kFlush;
}

float FrictionBetween(const Collider& a, const Collider& b) {
  // The geometric mean: 0.4 and 0.9 give 0.6. One side without friction makes the pair slide.
  return a.friction > 0 && b.friction > 0 ? std::fmin(std::sqrt(a.friction * b.friction), kGreatestFriction) : 0;
}

float BouncinessBetween(const Collider& a, const Collider& b) {
  return std::max(Clamp01(a.bounciness), Clamp01(b.bounciness));
}

}  // namespace engine::physics
