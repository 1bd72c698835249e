/*
 * Connects the public 2D components and queries to the one FlatSpace. Components widen their 2D
 * values to 3D with z at 0 and hand them to the shared Body and Collider code, turning degrees
 * into radians on the way. Queries build a FlatFigure and pass it to the shared Cast or Overlap.
 */
#include "engine/physics2d/physics2d.h"

#include "engine/physics/queries.h"
#include "engine/physics2d/flat_space.h"

namespace engine {
namespace {

using physics2d::FlatFigure;

constexpr Vec3 kNone{0};

physics2d::FlatSpace& TheSpace() { return SystemOf<physics2d::FlatSpace>(); }

// A circle of radius 0 stands for a point, so rays and point tests use the same code as real
// shapes. It is built once and lives until the program ends.
const FlatFigure* Dot() {
  static const auto dot = FlatFigure::Make(shape2d::Circle{.radius = 0});
  return dot.get();
}

}  // namespace

Collider2D::Collider2D(Shape2D shape) : Collider(TheSpace()), shape_(std::move(shape)) {}

void Collider2D::SetShape(Shape2D shape) {
  shape_ = std::move(shape);
  ShapeChanged();
}

std::shared_ptr<const physics::Figure> Collider2D::MakeFigure(Vec3 scale) const {
  return FlatFigure::Make(shape_, scale);
}

Body2D::Body2D(BodyKind kind) : Body(TheSpace(), kind) {}

Vec2 Body2D::Velocity() const { return LinearMotion(); }
void Body2D::SetVelocity(Vec2 velocity) { SetLinearMotion({velocity, 0}); }
float Body2D::AngularVelocity() const { return Degrees(AngularMotion().z); }
void Body2D::SetAngularVelocity(float degreesPerSecond) { SetAngularMotion(kForward * Radians(degreesPerSecond)); }

void Body2D::AddForce(Vec2 force) { Push({force, 0}, kNone); }
void Body2D::AddTorque(float torque) { Push(kNone, kForward * torque); }
void Body2D::AddImpulse(Vec2 impulse) { Kick({impulse, 0}, kNone); }
void Body2D::AddImpulseAt(Vec2 impulse, Vec2 worldPoint) { KickAt({impulse, 0}, {worldPoint, 0}); }
void Body2D::AddAngularImpulse(float impulse) { Kick(kNone, kForward * impulse); }
void Body2D::TurnTo(float degrees) { TurnInNextStep(physics2d::RotationOf(Radians(degrees))); }

// Motion along z is barred, and turning is allowed about z alone. With the rotation locked,
// FlatRig::Load multiplies the inertia by 0.
Body2D::Freedom Body2D::Freedoms() const { return {{1, 1, 0}, locksRotation ? kNone : kForward}; }

void DistanceJoint2D::OnEnabled() { TheSpace().joints.push_back(this); }
// The space holds bare pointers, so a joint has to leave the list before it is destroyed.
void DistanceJoint2D::OnDisabled() { std::erase(TheSpace().joints, this); }

namespace physics2d {

Vec2 Gravity() { return TheSpace().gravity; }

void SetGravity(Vec2 gravity) {
  // A value that is not sound is dropped and the old gravity stays.
  if (physics::IsSound({gravity, 0})) TheSpace().gravity = {gravity, 0};
}

void SetLayersMeet(int a, int b, bool meet) { TheSpace().SetLayersMeet(a, b, meet); }

Hit CastRay(Vec2 origin, Vec2 direction, float length, const Filter& filter) {
  return physics::Cast(TheSpace(), Dot(), {{origin, 0}, {direction, 0}}, length, filter, physics::Inside::Hits);
}

std::vector<Handle<Collider>> OverlapPoint(Vec2 point, const Filter& filter) {
  return physics::Overlap(TheSpace(), Dot(), {point, 0}, filter);
}

std::vector<Handle<Collider>> OverlapArea(Vec2 corner, Vec2 opposite, const Filter& filter) {
  // The centre is the same for either order of corners, but the size may be negative: (3, 1) and
  // (1, 5) give size (-2, 4) about (2, 3).
  const auto area = FlatFigure::Make(shape2d::Box{.size = opposite - corner});
  return physics::Overlap(TheSpace(), area.get(), {(corner + opposite) / 2.f, 0}, filter);
}

std::vector<Handle<Collider>> OverlapCircle(Vec2 center, float radius, const Filter& filter) {
  // The temporary figure lives until the whole expression ends, and so outlasts the call.
  return physics::Overlap(TheSpace(), FlatFigure::Make(shape2d::Circle{radius}).get(), {center, 0}, filter);
}

}  // namespace physics2d
}  // namespace engine
