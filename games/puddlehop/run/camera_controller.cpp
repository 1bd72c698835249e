/*
 * Follows the ball with smoothing while the state is Playing, holding the distance along z
 * measured at the start; height is left alone.
 */
#include "games/puddlehop/run/camera_controller.h"

#include "games/puddlehop/run/game_manager.h"
#include "games/puddlehop/run/player_controller.h"
#include "games/puddlehop/track/recentring.h"

namespace PuddleHop {

using namespace engine;

void CameraController::OnStart() {
  const float ballZ = PlayerController::Instance->Owner().Position().z;
  originalZDistance = std::abs(std::abs(Owner().Position().z) - std::abs(ballZ));
}

void CameraController::OnFrame() {
  if (GameManager::Instance->GameState() != GameState::Playing) return;
  const Vec3 ball = PlayerController::Instance->Owner().Position();
  const Vec3 here = Owner().Position();
  // With a starting distance of 10.3, a camera at -10.3 and a ball at 5 are 15.3 apart, so the
  // target is 5 further on, at -5.3.
  const Vec3 target{ball.x, here.y, here.z + std::abs(originalZDistance - std::abs(ball.z - here.z))};
  Owner().SetPosition(SmoothDamp(here, target, velocity, smoothTime, time::Delta()));
}

// A revive calls this while the state is not Playing, so OnFrame() does not pull against the
// slide.
void CameraController::MoveToCenter(float time) { StartRoutine(MovingToCenter(Owner(), time)); }

}  // namespace PuddleHop
