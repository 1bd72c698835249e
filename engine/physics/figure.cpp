/*
 * Measures how convex pieces lie and move against each other, and sizes a figure as a whole.
 * FirstImpact sweeps two passages piece by piece, and each sweep asks GapTo for the gap at one
 * moment and steps forward by what that gap allows. All knowledge of the library's shapes comes
 * through PieceCount, Reach and GapTo. Measure has to run before LooseBounds, Radius or Thickness
 * mean anything.
 */
#include "engine/physics/figure.h"

#include <limits>

namespace engine::physics {
namespace {

constexpr int kMostAdvances = 32;
// Across a smaller gap than this, rounding decides the direction.
constexpr float kLeastGapWithNormal = 2e-3f;

Pose PoseAt(const Passage& passage, float time) {
  const auto& [figure, from, to] = passage;
  return {Mix(from.position, to.position, time),
          from.rotation == to.rotation ? to.rotation : Nlerp(from.rotation, to.rotation, time)};
}

// The furthest that turning can carry a point of the figure.
float Swing(const Passage& passage) {
  if (passage.from.rotation == passage.to.rotation) return 0;
  const Quat turn = passage.to.rotation * glm::conjugate(passage.from.rotation);
  // Angle times radius. A quarter turn has both lengths at 0.707, so the angle is 1.571, and a
  // radius of 2 gives 3.14. The absolute w picks the shorter way round.
  return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * passage.figure.Radius();
}

// Advances by as much as cannot close the gap, until the pieces touch or the way ends.
std::optional<Impact> FirstImpactOfPieces(const Passage& a, int pieceA, const Passage& b, int pieceB) {
  const Vec3 travel = (a.to.position - a.from.position) - (b.to.position - b.from.position);
  const float swing = Swing(a) + Swing(b);
  // This point and normal stand if the pieces already overlap at the start, when the gap has none
  // to offer.
  Impact impact{.point = a.from.position, .normal = -Normalized(travel)};
  for (int advance = 0; advance < kMostAdvances && impact.time <= 1; ++advance) {
    const Gap gap = a.figure.GapTo(pieceA, PoseAt(a, impact.time), b.figure, pieceB, PoseAt(b, impact.time));
    if (gap.distance > 0) impact.point = gap.point;
    if (gap.distance > kLeastGapWithNormal) impact.normal = gap.normal;
    if (gap.distance <= kTouchGap) return impact;

    const float closing = swing - glm::dot(travel, gap.normal);
    if (closing <= 0) break;
    // Stops half a touch gap short, so that the next round finds the pieces touching but not
    // overlapping. With a gap of 1, a straight approach of 4 and no swing, time grows by 0.9999 /
    // 4.
    impact.time += (gap.distance - kTouchGap / 2) / closing;
  }
  return std::nullopt;
}

}  // namespace

Bounds Figure::ExactBounds(const Pose& pose) const {
  constexpr float kEndless = std::numeric_limits<float>::max();
  Bounds bounds{Vec3(kEndless), Vec3(-kEndless)};
  // The inverse rotation gives each world axis as the pieces see it, which is the frame that Reach
  // works in.
  const glm::mat3 axes = glm::mat3_cast(glm::conjugate(pose.rotation));
  for (int piece = 0; piece < PieceCount(); ++piece) {
    for (int axis = 0; axis < 3; ++axis) {
      bounds.min[axis] = std::min(bounds.min[axis], pose.position[axis] - Reach(piece, -axes[axis]));
      bounds.max[axis] = std::max(bounds.max[axis], pose.position[axis] + Reach(piece, axes[axis]));
    }
  }
  return bounds;
}

Bounds Figure::LooseBounds(const Pose& pose) const {
  const glm::mat3 axes = glm::mat3_cast(pose.rotation);
  const Vec3 center = pose.position + axes * bounds_.Center();
  const Vec3 half = bounds_.Size() / 2.f;
  const Vec3 extent = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
  return {center - extent, center + extent};
}

void Figure::Measure() {
  bounds_ = ExactBounds({});
  // Takes the farther side on each axis, as the origin need not be the middle: from -1 to 3 counts
  // as 3.
  radius_ = glm::length(glm::max(-bounds_.min, bounds_.max));
  const Vec3 size = bounds_.Size();
  thickness_ = std::min({size.x, size.y, size.z}) / 2;
}

bool AreWithin(float distance, const Figure& a, const Pose& poseA, const Figure& b, const Pose& poseB) {
  for (int pieceA = 0; pieceA < a.PieceCount(); ++pieceA) {
    for (int pieceB = 0; pieceB < b.PieceCount(); ++pieceB) {
      if (a.GapTo(pieceA, poseA, b, pieceB, poseB).distance <= distance) return true;
    }
  }
  return false;
}

std::optional<Impact> FirstImpact(const Passage& a, const Passage& b) {
  std::optional<Impact> first;
  for (int pieceA = 0; pieceA < a.figure.PieceCount(); ++pieceA) {
    for (int pieceB = 0; pieceB < b.figure.PieceCount(); ++pieceB) {
      const auto impact = FirstImpactOfPieces(a, pieceA, b, pieceB);
      if (impact && (!first || impact->time < first->time)) first = impact;
    }
  }
  return first;
}

}  // namespace engine::physics
