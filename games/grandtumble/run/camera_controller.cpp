/*
 * Moves the camera in each frame at a speed set by the square of the character's lead, relative to
 * the lead at the start. Twice that lead gives four times the speed, and half gives a quarter.
 */
#include "games/grandtumble/run/camera_controller.h"

#include "engine/frame/time.h"
#include "games/grandtumble/run/game_manager.h"
#include "games/grandtumble/run/player_controller.h"

namespace GrandTumble {

void CameraController::OnFrame() {
  if (gameManager->GameState() == kits::GameState::GameOver || !parentPlayerController->startRun) return;
  currentDistance = SquaredLead();
  speedFactor = currentDistance / firstDistance;
  Owner().Move(movingDirection * speedFactor * engine::time::Delta());
}

float CameraController::SquaredLead() const {
  // The direction has no vertical part, so a falling character does not change the lead.
  const float lead = glm::dot(parentPlayer->Position() - Owner().Position(), engine::Normalized(movingDirection));
  return lead * lead;
}

}  // namespace GrandTumble
