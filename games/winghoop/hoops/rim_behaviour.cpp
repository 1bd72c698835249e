/*
 * Turns a hoop's goal or miss into an event for the whole run, and removes the hoop.
 */
#include "games/winghoop/hoops/rim_behaviour.h"

#include "games/winghoop/run/game_manager.h"

namespace winghoop {

namespace {
constexpr float kSecondsAfterGoal = 2;
}

void RimBehaviour::HandleOnGoal() {
  if (std::exchange(_isGoal, true)) return;
  OnGoal(_isPlayerSwish);
  Owner().DestroyAfter(kSecondsAfterGoal);
}

void RimBehaviour::GameOver() {
  // A run that is already over is not ended twice.
  if (GameManager::Instance->IsGameOver()) return;
  Owner().Destroy();
  OnGameEnd();
}

}  // namespace winghoop
