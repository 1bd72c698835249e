#pragma once

#include <cstdint>
#include <optional>

#include "engine/physics/collider.h"

namespace engine::physics {

struct Actor;

// What Body2D and Body3D have in common. The motion is kept here and only lent to the library for each step, so it can
// be set at any time, also before the body wakes. Values that are not finite are ignored.
class Body : public Component {
 public:
  float mass = 1;
  float gravityScale = 1;
  float drag = 0;  // rates per second
  float angularDrag = 0.05f;

  BodyKind Kind() const { return kind_; }
  // Leaving Dynamic clears the velocities.
  void SetKind(BodyKind kind);

 protected:
  // 1 for each world axis that is free, 0 for each that is locked.
  struct Freedom {
    Vec3 linear{1};
    Vec3 angular{1};
  };

  Body(Space& space, BodyKind kind);

  // In world axes and radians.
  Vec3 LinearMotion() const { return velocity_; }
  Vec3 AngularMotion() const;
  void SetLinearMotion(Vec3 velocity);
  void SetAngularMotion(Vec3 spin);
  void Push(Vec3 force, Vec3 torque);
  void Kick(Vec3 impulse, Vec3 angularImpulse);
  void KickAt(Vec3 impulse, Vec3 worldPoint);
  void TurnInNextStep(Quat rotation);
  Vec3 CenterOfMass() const;

 private:
  friend class Space;
  friend class Stage;

  // Angular impulses wait until the spin is needed: the colliders that give the inertia may be yet to come.
  struct Twist {
    Vec3 aboutOrigin{0};
    Vec3 offCenterImpulse{0};
  };

  struct Turn {
    Quat rotation;
    std::uint32_t teleports;
  };

  virtual Freedom Freedoms() const = 0;
  // For the whole mass, or 0 to take it from the colliders.
  virtual float AuthoredInertia() const { return 0; }

  void OnWake() final;
  void OnDestroyed() final;

  float SoundMass() const;
  // Gives the actor this body's mass, centre and inertia, from the parts it holds.
  void Weigh(Actor& actor) const;
  Actor Weighed() const;
  Vec3 SpinWithTwist(const Actor& actor) const;

  // One step: a dynamic body is lent and then takes its outcome back; a kinematic one coasts.
  void MakePendingTurn();
  void Lend(Actor& actor);
  void TakeBack(const Actor& actor);
  void Coast();
  void MoveTo(Vec3 position, Quat rotation);

  Space& space_;
  std::uint64_t id_;
  BodyKind kind_;
  Vec3 velocity_{0};
  Vec3 spin_{0};
  Vec3 force_{0};
  Vec3 torque_{0};
  std::optional<Twist> twist_;
  std::optional<Turn> turn_;
  std::optional<std::size_t> placeOnStage_;
};

}  // namespace engine::physics
