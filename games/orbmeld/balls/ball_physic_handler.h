#pragma once

#include "games/orbmeld/balls/ball.h"
#include "games/orbmeld/balls/contact_relays.h"

namespace orbmeld {

// The merge rule. When two balls touch each attacks the other, and each decides its own fate as the victim.
class BallPhysicHandler_OM : public CollisionAttacker_OM<Ball_OM>, public IAttackable_OM<Ball_OM> {
 public:
  // One switch for the ball as attacker and as victim.
  bool UsingPhysic() const final { return CollisionAttacker_OM::UsingPhysic(); }
  void SetUsingPhysic(bool on) final { CollisionAttacker_OM::SetUsingPhysic(on); }

  bool IsKinematic() const { return ball->RigidBody->Kind() == engine::BodyKind::Kinematic; }
  void SetKinematic(bool kinematic);
  void DisableCollider() { ball->Collider->SetEnabled(false); }
  void EnableCollider() { ball->Collider->SetEnabled(true); }

  void OnBeingAttacked(Ball_OM& param, engine::Vec3 hitPoint, engine::Vec3 attackDirection) final;

 private:
  void OnWake() override;
  void OnPhysicAttacking() override;
  // The higher score absorbs the lower, and on equal scores the older ball the newer.
  void CompareSize(Ball_OM& otherBall);

  engine::Handle<Ball_OM> ball;
  engine::Handle<BallMovement_OM> ballMovement;
};

}  // namespace orbmeld
