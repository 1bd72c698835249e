#pragma once

#include <variant>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine {

namespace shape3d {

struct Sphere {
  float radius = 0.5f;
  Vec3 center{0};
};

struct Box {
  Vec3 size{1};
  Vec3 center{0};
};

// Along y.
struct Cylinder {
  float radius = 0.5f;
  float height = 1;
  Vec3 center{0};
};

// The convex hull of the points.
struct Hull {
  std::vector<Vec3> points;
};

// Several hulls as one collider, for hollow things: each other collider meets it once.
struct Compound {
  std::vector<Hull> hulls;
};

}  // namespace shape3d

using Shape3D = std::variant<shape3d::Sphere, shape3d::Box, shape3d::Cylinder, shape3d::Hull, shape3d::Compound>;

class Collider3D : public Collider {
 public:
  explicit Collider3D(Shape3D shape);

  const Shape3D& Shape() const { return shape_; }
  void SetShape(Shape3D shape);

 private:
  std::shared_ptr<const physics::Figure> MakeFigure(Vec3 scale) const override;

  Shape3D shape_;
};

struct AxisLocks {
  bool x = false;
  bool y = false;
  bool z = false;
};

inline constexpr AxisLocks kAllAxes{true, true, true};

// Setting its object's pose moves it there.
// Mass, gravity scale, drag and kind are in physics::Body.
class Body3D : public physics::Body {
 public:
  explicit Body3D(BodyKind kind = BodyKind::Dynamic);

  AxisLocks positionLocks;
  AxisLocks rotationLocks;

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  // In radians per second.
  void SetAngularVelocity(Vec3 velocity);

  // In world axes. Forces act for the coming step and survive a change of velocity; impulses act at once.
  void AddForce(Vec3 force);
  void AddTorque(Vec3 torque);
  void AddImpulse(Vec3 impulse);
  void AddImpulseAt(Vec3 impulse, Vec3 worldPoint);
  void AddAngularImpulse(Vec3 impulse);
  // A force away from the centre that fades to nothing at the radius, aimed as if the centre lay `lift` lower.
  void AddExplosionForce(float force, Vec3 center, float radius, float lift = 0);

 private:
  Freedom Freedoms() const override;
};

namespace physics3d {

// These two stay as last set: at first (0, -9.81, 0) and 7 radians per second.
void SetGravity(Vec3 gravity);
void SetMaxAngularSpeed(float radiansPerSecond);
// All layers meet again after each scene change.
void SetLayersMeet(int a, int b, bool meet);

// The nearest hit. Neither hits a collider that it starts inside.
Hit CastRay(const Ray& ray, float length = kFar, const Filter& filter = {});
Hit CastSphere(const Ray& ray, float radius, float length = kFar, const Filter& filter = {});
// In order of creation.
std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, const Filter& filter = {});

}  // namespace physics3d
}  // namespace engine
