/*
 * Mirrors one actor as a rigid body in Bullet's world for as long as the rig lives. Load writes
 * the actor's state into the body before a step, and Store reads the outcome back. The body refers
 * to shapes that belong to the actor's figures, so those must outlive it.
 */
#include "engine/physics3d/solid_rig.h"

namespace engine::physics3d {

// Assemble runs while body_ is being initialised: it reads parts_ and fills labels_ and compound_,
// so all three must be declared before body_.
SolidRig::SolidRig(btDynamicsWorld& world, const physics::Actor& actor)
    : world_(world), parts_(actor.parts), body_(actor.mass, nullptr, &Assemble()) {
  body_.setUserPointer(this);
  // Otherwise addRigidBody would give the body the world's gravity; Load sets each actor's own
  // acceleration.
  body_.setFlags(BT_DISABLE_WORLD_GRAVITY);
  body_.setWorldTransform(ToLibrary(actor.pose.position, actor.pose.rotation));
  if (!actor.body) body_.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  body_.setActivationState(DISABLE_DEACTIVATION);

  // Bullet pairs two bodies only if each one's mask holds the other's group, so obstacles never
  // pair with each other. A mask of 0 keeps a rig without parts out of every pair.
  const int group = actor.body ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
  const int meets = actor.body ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::DefaultFilter;
  world_.addRigidBody(&body_, group, parts_.empty() ? 0 : meets);
}

SolidRig::~SolidRig() { world_.removeRigidBody(&body_); }

// A lone piece about the centre of mass needs no compound round it, and collides faster without.
btCollisionShape& SolidRig::Assemble() {
  bool isCentered = true;
  for (const physics::Part& part : parts_) {
    int index = 0;
    for (const SolidFigure::Piece& piece : static_cast<const SolidFigure&>(*part.figure).Pieces()) {
      const Vec3 center = part.offset.ToWorld(piece.center);
      // Each piece overwrites this, but it is read only when there is a single one.
      isCentered = glm::length(center) < physics::kLeastExtent && part.offset.rotation == kNoRotation;
      // Children and labels are added in step, so a child's index is also its label's.
      compound_.addChildShape(ToLibrary(center, part.offset.rotation), piece.shape.get());
      labels_.push_back({part.presence, index++});
    }
  }
  return labels_.size() == 1 && isCentered ? *compound_.getChildShape(0) : compound_;
}

void SolidRig::Load(const physics::Actor& actor) {
  if (actor.body) {
    body_.setMassProps(actor.mass, ToLibrary(actor.inertia));
    body_.setLinearFactor(ToLibrary(actor.linearFreedom));
    body_.setAngularFactor(ToLibrary(actor.angularFreedom));
    // Bullet stores this as a force, using the mass, so it comes after setMassProps.
    body_.setGravity(ToLibrary(actor.acceleration));
  }
  body_.setLinearVelocity(ToLibrary(actor.velocity));
  body_.setAngularVelocity(ToLibrary(actor.spin));
  // Goes last: it copies the velocities for interpolation and turns the inertia to the new
  // rotation.
  body_.setCenterOfMassTransform(ToLibrary(actor.pose.position, actor.pose.rotation));
}

void SolidRig::Store(physics::Actor& actor) const {
  const btQuaternion rotation = body_.getOrientation();
  const Vec3 spin = FromLibrary(body_.getAngularVelocity());
  actor.pose.position = FromLibrary(body_.getCenterOfMassPosition());
  // Without spin the actor keeps its exact rotation, instead of gathering rounding errors from the
  // trip through Bullet's matrix.
  if (spin != Vec3(0) || actor.spin != Vec3(0)) {
    actor.pose.rotation = Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z());
  }
  actor.velocity = FromLibrary(body_.getLinearVelocity());
  actor.spin = spin;
}

const SolidRig::Label& SolidRig::LabelAt(int child) const {
  // A lone shape reports -1, which the clamp turns into label 0.
  return labels_[std::clamp(child, 0, static_cast<int>(labels_.size()) - 1)];
}

}  // namespace engine::physics3d
