#pragma once

#include "engine/scene/component.h"

namespace winghoop {

// One hoop's outcome: a goal, or the end of the run.
class RimBehaviour : public engine::Component {
 public:
  static inline engine::Event<bool> OnGoal;  // whether it was a swish
  static inline engine::Event<> OnGameEnd;

  void HandleOnGoal();
  void DisableSwish() { _isPlayerSwish = false; }
  void GameOver();

  bool IsScored() const { return _isGoal; }

 private:
  bool _isGoal = false;
  bool _isPlayerSwish = true;
};

}  // namespace winghoop
