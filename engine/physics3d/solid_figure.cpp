/*
 * Turns a Shape3D and a scale into Bullet's convex pieces, then measures how far they reach, how
 * far apart they lie and how their mass spreads. Make picks the PiecesOf for the kind of shape; an
 * empty list from it means unusable input and ends as null. The scale is baked into the pieces, so
 * poses bring only position and rotation. Each piece is a core plus a radius that only balls use:
 * Reach and GapTo work on the core and account for the radius at the end.
 */
#include "engine/physics3d/solid_figure.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine::physics3d {
namespace {

using physics::IsSound;
using Piece = SolidFigure::Piece;
using PieceList = std::vector<Piece>;

// Keeps resting hulls out of the library's slow search for deep contacts. Triggers and queries do not see it.
constexpr float kHullSkin = 0.005f;

// A Piece holds a unique_ptr and cannot be copied, which rules out filling the vector from a
// braced list.
PieceList Only(Piece piece) {
  PieceList pieces;
  pieces.push_back(std::move(piece));
  return pieces;
}

template <class Shape>
PieceList SharpEdged(Vec3 halfSize, Vec3 center) {
  if (!IsSound(halfSize) || !IsSound(center)) return {};
  // Absolute values let a mirroring scale work, and flat sides are thickened to kLeastExtent.
  auto shape = std::make_unique<Shape>(ToLibrary(glm::max(glm::abs(halfSize), physics::kLeastExtent)));
  // Bullet takes the margin out of the half extents to get its implicit dimensions. At 0 they are
  // the full size, which NearestInBox counts on.
  shape->setMargin(0);
  return Only({std::move(shape), center});
}

// Stays round under an uneven scale by following the largest axis: radius 0.5 at scale (1, 2, 1)
// gives 1.
PieceList PiecesOf(const shape3d::Sphere& sphere, Vec3 scale) {
  const Vec3 size = glm::abs(scale);
  const float radius = std::abs(sphere.radius) * std::max({size.x, size.y, size.z});
  if (!IsSound(radius) || !IsSound(sphere.center * scale)) return {};
  return Only(
      {std::make_unique<btSphereShape>(std::max(radius, physics::kLeastExtent)), sphere.center * scale, radius});
}

PieceList PiecesOf(const shape3d::Box& box, Vec3 scale) {
  return SharpEdged<btBoxShape>(box.size * scale / 2.f, box.center * scale);
}

PieceList PiecesOf(const shape3d::Cylinder& cylinder, Vec3 scale) {
  // x and z share one radius, the larger: 0.5 at scale (1, 1, 3) gives 1.5.
  const float radius = cylinder.radius * std::max(std::abs(scale.x), std::abs(scale.z));
  return SharpEdged<btCylinderShape>({radius, cylinder.height * scale.y / 2, radius}, cylinder.center * scale);
}

PieceList PiecesOf(const shape3d::Hull& hull, Vec3 scale) {
  if (hull.points.empty()) return {};
  Bounds bounds{hull.points.front() * scale, hull.points.front() * scale};
  for (const Vec3 point : hull.points) {
    if (!IsSound(point * scale)) return {};
    bounds = physics::Joined(bounds, {point * scale, point * scale});
  }
  auto shape = std::make_unique<btConvexHullShape>();
  // Points are kept relative to the middle of their bounds, which becomes the piece's centre. The
  // false puts off the bounding box until all are in.
  for (const Vec3 point : hull.points) shape->addPoint(ToLibrary(point * scale - bounds.Center()), false);
  shape->setMargin(kHullSkin);
  // Has to follow setMargin, since the cached box includes the margin.
  shape->recalcLocalAabb();
  return Only({std::move(shape), bounds.Center()});
}

PieceList PiecesOf(const shape3d::Compound& compound, Vec3 scale) {
  PieceList pieces;
  // A hull that is empty or has an unsound point adds no piece; the others still count.
  for (const shape3d::Hull& hull : compound.hulls) std::ranges::move(PiecesOf(hull, scale), std::back_inserter(pieces));
  return pieces;
}

// The point of a box that is nearest to a point, both along the box's own axes.
Vec3 NearestInBox(const Piece& box, Vec3 point) {
  const Vec3 half = FromLibrary(box.shape->getImplicitShapeDimensions());
  return glm::clamp(point, -half, half);
}

// The nearest points of two pieces' cores, as seen from the first one's centre. Nothing if the cores overlap.
std::optional<std::pair<Vec3, Vec3>> NearestPoints(const Piece& a, Quat turnA, const Piece& b, Quat turnB, Vec3 toB) {
  const int typeA = a.shape->getShapeType();
  const int typeB = b.shape->getShapeType();
  // Balls and boxes are most of what is asked about, and have exact answers at any size.
  if (typeA == SPHERE_SHAPE_PROXYTYPE && typeB == SPHERE_SHAPE_PROXYTYPE) return std::pair(Vec3(0), toB);
  if (typeA == SPHERE_SHAPE_PROXYTYPE && typeB == BOX_SHAPE_PROXYTYPE) {
    // The ball's centre in the box's axes. For an unturned box with half sizes 0.5 and toB (2, 0,
    // 0) it is (-2, 0, 0), the nearest point (-0.5, 0, 0) and the result (1.5, 0, 0). A centre
    // inside the box gives two equal points, which GapTo turns away.
    const Vec3 ball = glm::conjugate(turnB) * -toB;
    return std::pair(Vec3(0), turnB * (NearestInBox(b, ball) - ball));
  }
  if (typeA == BOX_SHAPE_PROXYTYPE && typeB == SPHERE_SHAPE_PROXYTYPE) {
    const Vec3 ball = glm::conjugate(turnA) * toB;
    return std::pair(toB + turnA * (NearestInBox(a, ball) - ball), toB);
  }

  btGjkEpaSolver2::sResults result;
  // kUp is only a first guess at the direction. False means that the cores overlap or that the
  // search failed.
  if (!btGjkEpaSolver2::Distance(a.shape.get(), ToLibrary(Vec3(0), turnA), b.shape.get(), ToLibrary(toB, turnB),
                                 ToLibrary(kUp), result)) {
    return std::nullopt;
  }
  return std::pair(FromLibrary(result.witnesses[0]), FromLibrary(result.witnesses[1]));
}

}  // namespace

std::shared_ptr<const SolidFigure> SolidFigure::Make(const Shape3D& shape, Vec3 scale) {
  PieceList pieces = std::visit([scale](const auto& form) { return PiecesOf(form, scale); }, shape);
  return pieces.empty() ? nullptr : std::make_shared<SolidFigure>(std::move(pieces));
}

SolidFigure::SolidFigure(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {
  // Weigh reads bounds_, so Measure goes first. The list may not be empty, because IsBall looks at
  // its front piece.
  Measure();
  Weigh();
}

// The direction must have length 1, as the radius is added unscaled. A ball of radius 0.5 at (1,
// 0, 0) reaches 1.5 along x.
float SolidFigure::Reach(int index, Vec3 direction) const {
  const Piece& piece = pieces_[index];
  const Vec3 corner = FromLibrary(piece.shape->localGetSupportingVertexWithoutMargin(ToLibrary(direction)));
  return glm::dot(piece.center + corner, direction) + piece.radius;
}

physics::Gap SolidFigure::GapTo(int piece, const physics::Pose& pose, const Figure& other, int otherPiece,
                                const physics::Pose& otherPose) const {
  const Piece& a = pieces_[piece];
  const Piece& b = static_cast<const SolidFigure&>(other).pieces_[otherPiece];
  // Working relative to this centre keeps the numbers small, and so precise, far from the world's
  // origin.
  const Vec3 origin = pose.ToWorld(a.center);
  const auto points = NearestPoints(a, pose.rotation, b, otherPose.rotation, otherPose.ToWorld(b.center) - origin);
  if (!points) return {};

  const auto [onA, onB] = *points;
  const float distance = glm::distance(onA, onB);
  // Put this way round, the test stops NaN as well as zero before the division.
  if (!(distance > 0)) return {};
  const Vec3 normal = (onA - onB) / distance;
  // Negative when balls overlap: radii of 0.5 with centres 0.8 apart give -0.2. The point lies on
  // the other piece's surface, and the normal points from there to this piece.
  return {distance - a.radius - b.radius, origin + onB + normal * b.radius, normal};
}

// Whatever is not a ball weighs like the box round it.
void SolidFigure::Weigh() {
  const Vec3 size = bounds_.Size();
  const Vec3 square = size * size;
  spread_.center = bounds_.Center();
  spread_.volume = size.x * size.y * size.z * (IsBall() ? kPi / 6 : 1);
  // Per unit of mass. A box of 1 by 2 by 3 has squares 1, 4 and 9, so (13, 10, 5) / 12.
  spread_.inertia = IsBall() ? square / 10.f : (square.x + square.y + square.z - square) / 12.f;
}

}  // namespace engine::physics3d
