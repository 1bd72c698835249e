/*
 * Connects the public 3D components and queries to the one SolidSpace. Components pass their
 * shapes, motions, forces and axis locks to the shared Body and Collider code. Queries build a
 * temporary sphere and hand it to the shared Cast or Overlap, a ray being a sphere of radius 0.
 */
#include "engine/physics3d/physics3d.h"

#include "engine/physics/queries.h"
#include "engine/physics3d/solid_space.h"

namespace engine {
namespace {

using physics3d::SolidFigure;

constexpr Vec3 kNone{0};
// A cast sphere is this much smaller than asked, so that it neither starts inside nor catches on what it only grazes.
constexpr float kGraze = 3 * physics::kTouchGap;

physics3d::SolidSpace& TheSpace() { return SystemOf<physics3d::SolidSpace>(); }

// Turns locks into factors, 0 for a locked axis and 1 for a free one: a lock on x alone gives (0,
// 1, 1).
Vec3 FreeAxes(AxisLocks locks) { return {!locks.x, !locks.y, !locks.z}; }

}  // namespace

Collider3D::Collider3D(Shape3D shape) : Collider(TheSpace()), shape_(std::move(shape)) {}

void Collider3D::SetShape(Shape3D shape) {
  shape_ = std::move(shape);
  // Comes after the new shape is in place, because MakeFigure reads shape_.
  ShapeChanged();
}

std::shared_ptr<const physics::Figure> Collider3D::MakeFigure(Vec3 scale) const {
  return SolidFigure::Make(shape_, scale);
}

Body3D::Body3D(BodyKind kind) : Body(TheSpace(), kind) {}

Vec3 Body3D::Velocity() const { return LinearMotion(); }
void Body3D::SetVelocity(Vec3 velocity) { SetLinearMotion(velocity); }
void Body3D::SetAngularVelocity(Vec3 velocity) { SetAngularMotion(velocity); }

void Body3D::AddForce(Vec3 force) { Push(force, kNone); }
void Body3D::AddTorque(Vec3 torque) { Push(kNone, torque); }
void Body3D::AddImpulse(Vec3 impulse) { Kick(impulse, kNone); }
void Body3D::AddImpulseAt(Vec3 impulse, Vec3 worldPoint) { KickAt(impulse, worldPoint); }
void Body3D::AddAngularImpulse(Vec3 impulse) { Kick(kNone, impulse); }

void Body3D::AddExplosionForce(float force, Vec3 center, float radius, float lift) {
  const Vec3 away = CenterOfMass() - center;
  // The force falls off linearly to 0 at the radius: 4 away with a radius of 10 leaves 0.6. A
  // radius of 0 or less means full force at any distance. Lift bends the direction but does not
  // count as distance.
  const float share = radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 1;
  const Vec3 direction = Normalized(away + kUp * lift);
  // A body right at the centre has no direction away from it and is pushed up.
  AddForce((direction == kNone ? kUp : direction) * force * share);
}

Body3D::Freedom Body3D::Freedoms() const { return {FreeAxes(positionLocks), FreeAxes(rotationLocks)}; }

namespace physics3d {

void SetGravity(Vec3 gravity) {
  if (physics::IsSound(gravity)) TheSpace().gravity = gravity;
}

void SetMaxAngularSpeed(float radiansPerSecond) {
  // The comparison also turns away NaN, so the old limit stays then as it does for a negative
  // value.
  if (radiansPerSecond >= 0) TheSpace().greatestSpin = radiansPerSecond;
}

void SetLayersMeet(int a, int b, bool meet) { TheSpace().SetLayersMeet(a, b, meet); }

Hit CastRay(const Ray& ray, float length, const Filter& filter) { return CastSphere(ray, 0, length, filter); }

Hit CastSphere(const Ray& ray, float radius, float length, const Filter& filter) {
  // The floor at 0 keeps a ray, or a sphere thinner than kGraze, from getting a negative radius.
  const auto sphere = SolidFigure::Make(shape3d::Sphere{std::max(radius - kGraze, 0.f)});
  return physics::Cast(TheSpace(), sphere.get(), ray, length, filter, physics::Inside::Misses);
}

std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, const Filter& filter) {
  // Uses the full radius, without the shrinking that CastSphere does, so the two can disagree on a
  // collider that is barely touched.
  return physics::Overlap(TheSpace(), SolidFigure::Make(shape3d::Sphere{radius}).get(), center, filter);
}

}  // namespace physics3d
}  // namespace engine
