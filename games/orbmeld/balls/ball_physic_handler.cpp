/*
 * Settles what a contact does to this ball. A grey attacker kills it, a ball of another colour
 * leaves it alone, and one of its own colour is compared by score.
 */
#include "games/orbmeld/balls/ball_physic_handler.h"

#include "games/orbmeld/balls/ball_movement.h"

namespace orbmeld {

using namespace engine;

void BallPhysicHandler_OM::OnWake() {
  CollisionAttacker_OM::OnWake();
  ball = Get<Ball_OM>();
  ballMovement = Get<BallMovement_OM>();
  SetUsingPhysic(true);
}

void BallPhysicHandler_OM::SetKinematic(bool kinematic) {
  ball->RigidBody->SetKind(kinematic ? BodyKind::Kinematic : BodyKind::Dynamic);
}

void BallPhysicHandler_OM::OnBeingAttacked(Ball_OM& param, Vec3, Vec3) {
  if (param.Type() == BallType_OM::Grey) {
    ballMovement->Die();
    return;
  }
  if (param.Type() != ball->Type()) return;

  if (param.CurrentScore <= 0) {
    log::Warning("Dectected a non positive CurrentScore: {0} on this ball: {1}", param.CurrentScore,
                 param.Owner().name);
  }
  CompareSize(param);
}

void BallPhysicHandler_OM::CompareSize(Ball_OM& otherBall) {
  // Both balls run this with the roles swapped, so a draw needs a rule they agree on: of ids 7 and
  // 9, ball 7 absorbs and ball 9 dies.
  const bool isOlder = Owner().Id() < otherBall.Owner().Id();
  const bool wins =
      ball->CurrentScore == otherBall.CurrentScore ? isOlder : ball->CurrentScore > otherBall.CurrentScore;
  if (wins) {
    ballMovement->Fuse(otherBall);
  } else {
    ballMovement->Die();
  }
}

void BallPhysicHandler_OM::OnPhysicAttacking() {
  // A grey ball is used up by its own attack.
  if (ball->Type() == BallType_OM::Grey) ballMovement->Die();
}

}  // namespace orbmeld
