#pragma once

#include "engine/scene/component.h"

namespace BladeToss {

// The stage counter. It outlives the scene, which is loaded afresh for every stage.
class StateManager : public engine::Component {
 public:
  static inline engine::Handle<StateManager> Instance;
  static inline engine::Event<int> StateUpdated;
  static inline engine::Event<int> HighestStateUpdated;

  // Only a finished stage is left behind: a load for any other reason builds the same one again.
  bool isStateFinished = false;
  bool isAtBoss = false;

  // 0 between runs.
  int CurrentState() const { return currentState_; }
  int HighestState() const { return highestState_; }
  // Whether the last increase reached a new best.
  bool HasNewBestState() const { return hasNewBestState_; }

  void ResetState();
  void AddState(int amount);
  // Does nothing unless it is higher.
  void UpdateHighState(int newHighState);

 private:
  void OnWake() override;

  int currentState_ = 0;
  int highestState_ = 0;
  bool hasNewBestState_ = false;
};

}  // namespace BladeToss
