/*
 * Declares the Box2D side of 2D physics: a space that owns the library's world, and the rigs that
 * carry actors into it and back out. A rig is loaded before the world steps and stored after it.
 */
#pragma once

#include "engine/physics/space.h"
#include "engine/physics2d/flat_figure.h"

namespace engine::physics2d {

// An actor as a body of Box2D.
class FlatRig {
 public:
  FlatRig(b2World& world, const physics::Actor& actor);
  ~FlatRig();
  // The library body points back at its rig, so a copy would share the body and destroy it twice.
  FlatRig(const FlatRig&) = delete;

  bool Fits(const physics::Actor& actor) const;
  void Load(const physics::Actor& actor);
  void Store(physics::Actor& actor) const;
  b2Body& LibraryBody() const { return *body_; }

 private:
  struct Label {
    physics::Presence* presence;
    int piece;
  };
  friend class FlatSpace;

  b2Body* body_;
  std::vector<physics::Part> parts_;
  std::vector<Label> labels_;  // by a fixture's user data
  float loadedAngle_ = 0;
};

// 2D physics, simulated by Box2D.
class FlatSpace : public physics::Space, private b2ContactListener {
 public:
  FlatSpace();

  std::vector<const DistanceJoint2D*> joints;  // those that are switched on

  Rank Order() const override { return Rank::Physics2D; }
  physics::Frame FrameOf(const Object& object) const override;
  void OnSceneChange() override;

 private:
  void Simulate(physics::Stage& stage) override;
  void Tether(const physics::Actor& actor, b2Body& body);
  void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

  static const FlatRig::Label& LabelOf(b2Fixture& fixture);
  static bool IsOnSeam(b2Contact& contact, b2Fixture& mover);

  b2World world_{{0, 0}};
  b2Body* ground_;
  // Declared after world_ so that it is destroyed first: a rig's destructor still needs the world
  // to remove its body.
  physics::RigSet<FlatRig> rigs_;
};

}  // namespace engine::physics2d
