#pragma once

#include "engine/physics/space.h"
#include "engine/physics3d/ball_collision.h"
#include "engine/physics3d/solid_rig.h"

namespace engine::physics3d {

// Bullet's world, with our rules for what touches and how put in between its collision pass and its solver.
class SolidWorld {
 public:
  // Rigs that are being replaced are in the world together with their successors.
  static constexpr std::size_t kMostActors = 4000;

  explicit SolidWorld(physics::Space& space);

  btDynamicsWorld& Library() { return dynamics_; }
  void Advance(float seconds);

 private:
  // Spares the shape tests for rigs whose layers do not meet.
  struct Dispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
  };

  struct Dynamics : btDiscreteDynamicsWorld {
    explicit Dynamics(SolidWorld& of);
    void solveConstraints(btContactSolverInfo& info) override;
    // Obstacles are given their velocities, not left to work them out from their moves.
    void saveKinematicState(btScalar /*seconds*/) override {}

    SolidWorld& owner;
  };

  // A manifold as its dynamic side sees it, at its deepest point.
  struct Meeting {
    btPersistentManifold* manifold;
    const SolidRig* mover;
    const SolidRig* other;
    SolidRig::Label own;
    SolidRig::Label others;
    Vec3 normal;
  };

  std::vector<Meeting> Meetings();
  void ReviewContacts();
  void Tune(const Meeting& meeting);
  static void DropSeams(std::vector<Meeting>& meetings);

  physics::Space& space_;
  btDefaultCollisionConfiguration configuration_;
  BallCollision::Maker ballCollisions_;
  Dispatcher dispatcher_{&configuration_};
  // The tree broadphase orders its nodes by address, which would make no two runs the same.
  bt32BitAxisSweep3 broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  Dynamics dynamics_{*this};
  float seconds_ = time::kStep;
  float previousSeconds_ = time::kStep;
};

}  // namespace engine::physics3d
