#pragma once

#include "engine/scene/component.h"

namespace XenoVolley {

// The run's score. The first one lasts as long as the app does.
class ScoreKeeper : public engine::Component {
 public:
  static inline engine::Handle<ScoreKeeper> instance;

  // A new best goes to the hub at once.
  void ModifyScore(int value);
  void ResetScore() { playerScore = 0; }
  int GetPlayerScore() const { return playerScore; }

 private:
  void OnWake() override;
  void OnStart() override;

  int playerScore = 0;
  int best = 0;
};

}  // namespace XenoVolley
