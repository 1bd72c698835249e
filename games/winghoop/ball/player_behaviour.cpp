/*
 * Turns a fresh first touch, away from the controls, into a throw while the ball is alive, and
 * puts a dead ball back to hang until the next tap.
 */
#include "games/winghoop/ball/player_behaviour.h"

#include "engine/input/input.h"
#include "engine/input/pointer.h"

namespace winghoop {

using namespace engine;

namespace {

bool FirstTouchIsATap() {
  const auto touches = input::Touches();
  // The empty list has to be ruled out before front() is read.
  return !touches.empty() && touches.front().phase == TouchPhase::Began && !IsOverControl(touches.front().position);
}

}  // namespace

void PlayerInput::OnFrame() {
  if (FirstTouchIsATap()) OnJump();
}

void PlayerBehaviour::HandleOnJump() {
  if (!_isPlayerDeath && FirstTouchIsATap()) _playerMovement->Jump();
}

void PlayerBehaviour::Revive(Vec2 revivePosition) {
  _isPlayerDeath = false;
  Owner().Teleport({revivePosition, 0});
  _playerMovement->Revive();
}

}  // namespace winghoop
