#pragma once

#include <variant>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

// Physics in the x-y plane. It ignores z and keeps it.
namespace engine {

namespace shape2d {

struct Circle {
  float radius = 0.5f;
  Vec2 center{0};
};

struct Box {
  Vec2 size{1};
  Vec2 center{0};
};

// Convex.
struct Polygon {
  std::vector<Vec2> points;
};

// An open chain of segments.
struct Edge {
  std::vector<Vec2> points;
};

}  // namespace shape2d

using Shape2D = std::variant<shape2d::Circle, shape2d::Box, shape2d::Polygon, shape2d::Edge>;

class Collider2D : public Collider {
 public:
  explicit Collider2D(Shape2D shape);

  const Shape2D& Shape() const { return shape_; }
  void SetShape(Shape2D shape);

 private:
  std::shared_ptr<const physics::Figure> MakeFigure(Vec3 scale) const override;

  Shape2D shape_;
};

// Disabling it takes it and its colliders out of the simulation and keeps its velocities. Setting its object's pose
// moves it there.
// Mass, gravity scale, drag and kind are in physics::Body.
class Body2D : public physics::Body {
 public:
  explicit Body2D(BodyKind kind = BodyKind::Dynamic);

  float inertia = 0;  // 0 takes it from the colliders, or from a unit disc when they give none
  bool locksRotation = false;

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // In degrees per second.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // Forces act for the coming step and survive a change of velocity; impulses act at once.
  void AddForce(Vec2 force);
  void AddTorque(float torque);
  void AddImpulse(Vec2 impulse);
  void AddImpulseAt(Vec2 impulse, Vec2 worldPoint);
  void AddAngularImpulse(float impulse);

  // Takes effect in the coming step, unless a teleport cancels it.
  void TurnTo(float degrees);

 private:
  Freedom Freedoms() const override;
  float AuthoredInertia() const override { return inertia; }
};

// While enabled, holds its object's body at a fixed distance from a point of the world.
class DistanceJoint2D : public Component {
 public:
  Vec2 worldAnchor{0};
  float distance = 1;
  bool isRope = false;  // lets the body come nearer

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

namespace physics2d {

// Both go back to their defaults, (0, -9.81) and all layers meeting, at each scene change.
Vec2 Gravity();
void SetGravity(Vec2 gravity);
void SetLayersMeet(int a, int b, bool meet);

// The nearest hit. A ray that starts inside a collider hits it at distance 0.
Hit CastRay(Vec2 origin, Vec2 direction, float length = kFar, const Filter& filter = {});
// In order of creation. The corners may be given in any order.
std::vector<Handle<Collider>> OverlapPoint(Vec2 point, const Filter& filter = {});
std::vector<Handle<Collider>> OverlapArea(Vec2 corner, Vec2 opposite, const Filter& filter = {});
std::vector<Handle<Collider>> OverlapCircle(Vec2 center, float radius, const Filter& filter = {});

}  // namespace physics2d
}  // namespace engine
