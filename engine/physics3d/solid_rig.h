#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/actor.h"
#include "engine/physics3d/solid_figure.h"

namespace engine::physics3d {

// An actor as a body of Bullet.
class SolidRig {
 public:
  struct Label {
    physics::Presence* presence;
    int piece;
  };

  SolidRig(btDynamicsWorld& world, const physics::Actor& actor);
  ~SolidRig();
  SolidRig(const SolidRig&) = delete;

  static const SolidRig& Of(const btCollisionObject& object) {
    return *static_cast<SolidRig*>(object.getUserPointer());
  }

  bool Fits(const physics::Actor& actor) const { return physics::AreAlike(parts_, actor.parts); }
  void Load(const physics::Actor& actor);
  void Store(physics::Actor& actor) const;

  const btRigidBody& LibraryBody() const { return body_; }
  bool IsDynamic() const { return !body_.isKinematicObject(); }
  const std::vector<physics::Part>& Parts() const { return parts_; }
  // By the child index of a contact point, which the library sets only for compounds.
  const Label& LabelAt(int child) const;

 private:
  btCollisionShape& Assemble();

  btDynamicsWorld& world_;
  std::vector<physics::Part> parts_;
  std::vector<Label> labels_;
  btCompoundShape compound_{false};
  btRigidBody body_;
};

}  // namespace engine::physics3d
