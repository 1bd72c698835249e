/*
 * Sets a new ball's score to 1 and collects the components on its object, through which the other
 * ball classes reach them.
 */
#include "games/orbmeld/balls/ball.h"

#include "games/orbmeld/balls/ball_movement.h"
#include "games/orbmeld/balls/ball_physic_handler.h"

namespace orbmeld {

void Ball_OM::OnWake() {
  CurrentScore = 1;
  RigidBody = Get<engine::Body3D>();
  BallMovement = Get<BallMovement_OM>();
  BallPhysicHandler = Get<BallPhysicHandler_OM>();
  Collider = Get<engine::Collider3D>();
  Renderer = Get<engine::Model>();
}

}  // namespace orbmeld
