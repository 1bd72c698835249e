/*
 * Lets one test run against flat and solid physics. A typed test is written against Kind, and Flat
 * and Solid answer to the same names with the same two-dimensional arguments, so the solid side
 * fills in the depth itself. Bench owns the engine, builds objects that carry a collider and a
 * Witness, and moves time on by fixed steps. The Witness turns callbacks into a list of strings in
 * the order they arrive, which the tests compare after stepping.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/frame/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"

namespace engine {

// Writes down what its object is told, as "what other".
class Witness : public Component {
 public:
  std::vector<std::string> heard;
  std::function<void(Collider&)> onBegin;
  // Point and normal come from the latest contact to begin; a contact that lasts does not refresh
  // them.
  Vec3 point{0};
  Vec3 normal{0};

 private:
  void OnTriggerBegin(Collider& other) override { Begin("enter ", other); }
  void OnTriggerEnd(Collider& other) override { heard.push_back("exit " + other.Owner().name); }
  void OnContactEnd(const Contact& contact) override { heard.push_back("part " + contact.other.Owner().name); }

  void OnContactBegin(const Contact& contact) override {
    point = contact.point;
    normal = contact.normal;
    Begin("touch ", contact.other);
  }

  void Begin(const std::string& what, Collider& other) {
    // The entry goes in before the hook runs, since a hook may destroy or switch off the objects
    // involved.
    heard.push_back(what + other.Owner().name);
    if (onBegin) onBegin(other);
  }
};

// The two kinds of physics under common names, so that one test holds both to the same rule.
struct Flat {
  using Body = Body2D;
  using Shaped = Collider2D;
  static Shape2D Ball(float radius) { return shape2d::Circle{radius}; }
  static Shape2D Block(Vec2 size) { return shape2d::Box{size}; }
  static Shape2D Convex(const std::vector<Vec2>& points) { return shape2d::Polygon{points}; }
  static Vec2 Vector(float x, float y) { return {x, y}; }
  static void KeepApart(int a, int b) { physics2d::SetLayersMeet(a, b, false); }
  static void LockRotation(Body& body) { body.locksRotation = true; }
  // The direction is 3 long, so a test that expects a distance of 10 also checks that distances
  // are in world units and not in multiples of the direction.
  static Hit CastDown(Vec2 from, const Filter& filter = {}) { return physics2d::CastRay(from, {0, -3}, kFar, filter); }
  static auto Around(Vec2 center, float radius) { return physics2d::OverlapCircle(center, radius); }
};

struct Solid {
  using Body = Body3D;
  using Shaped = Collider3D;
  static Shape3D Ball(float radius) { return shape3d::Sphere{radius}; }
  static Shape3D Block(Vec2 size) { return shape3d::Box{{size, 2}}; }
  static Shape3D Convex(const std::vector<Vec2>& points) {
    shape3d::Hull hull;
    // Each corner becomes two hull points, at z -1 and 1, so a triangle turns into a prism of six
    // points, as deep as a Block.
    for (const Vec2 point : points) hull.points.insert(hull.points.end(), {{point, -1}, {point, 1}});
    return hull;
  }
  static Vec3 Vector(float x, float y) { return {x, y, 0}; }
  static void KeepApart(int a, int b) { physics3d::SetLayersMeet(a, b, false); }
  static void LockRotation(Body& body) { body.rotationLocks = kAllAxes; }
  static Hit CastDown(Vec2 from, const Filter& filter = {}) {
    return physics3d::CastRay({{from, 0}, -kUp}, kFar, filter);
  }
  static auto Around(Vec2 center, float radius) { return physics3d::OverlapSphere({center, 0}, radius); }
};

// What Add hands back. The members refer into the scene and must not be used once the object is
// destroyed; body is null when Add was given no kind.
template <class Kind>
struct Thing {
  Object& object;
  typename Kind::Shaped& collider;
  Witness& witness;
  typename Kind::Body* body;
};

template <class Kind>
class Bench : public testing::Test {
 protected:
  template <class Shape>
  Thing<Kind> Add(std::string name, Vec2 position, Shape shape, std::optional<BodyKind> kind = {}) {
    Object& object = NewObject(std::move(name), {position, 0});
    // Braces evaluate from left to right, so the collider is added first, then the witness, then
    // the body.
    return {object, object.Add<typename Kind::Shaped>(std::move(shape)), object.Add<Witness>(),
            kind ? &object.Add<typename Kind::Body>(*kind) : nullptr};
  }

  Thing<Kind> AddTrigger(std::string name, Vec2 position, Vec2 size, std::optional<BodyKind> kind = {}) {
    const Thing<Kind> thing = Add(std::move(name), position, Kind::Block(size), kind);
    thing.collider.isTrigger = true;
    return thing;
  }

  // Its top is at y = 0.
  Thing<Kind> AddFloor() { return Add("floor", {0, -0.5f}, Kind::Block({40, 1})); }
  Thing<Kind> AddBall(Vec2 position, BodyKind kind = BodyKind::Dynamic) {
    return Add("ball", position, Kind::Ball(0.25f), kind);
  }

  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) engine_.RunFrame(time::kStep);
  }

  Engine engine_;
};

using BothKinds = testing::Types<Flat, Solid>;

}  // namespace engine
