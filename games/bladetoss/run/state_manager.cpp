/*
 * Counts the stages of a run, announces each change, and writes a new best score to the hub's
 * registry.
 */
#include "games/bladetoss/run/state_manager.h"

#include "hub/core/registry/save_load_system.h"
#include "kits/managers/game_singleton.h"

namespace BladeToss {

void StateManager::OnWake() {
  if (kits::KeepForVisit(*this, Instance)) ResetState();
}

void StateManager::ResetState() {
  currentState_ = 0;
  highestState_ = hub::Registry().GetActiveGameBestScore();
  hasNewBestState_ = false;
  isStateFinished = false;
  isAtBoss = false;
}

void StateManager::AddState(int amount) {
  currentState_ += amount;
  StateUpdated(currentState_);
  // Has to be compared before UpdateHighState raises the record. With a best of 7, reaching 8 sets
  // the flag, and only then does the best become 8.
  hasNewBestState_ = highestState_ < currentState_;
  UpdateHighState(currentState_);
}

void StateManager::UpdateHighState(int newHighState) {
  if (newHighState <= highestState_) return;
  highestState_ = newHighState;
  hub::Registry().SetActiveGameBestScore(highestState_);
  HighestStateUpdated(highestState_);
}

}  // namespace BladeToss
