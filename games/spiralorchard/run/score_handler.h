#pragma once

#include "engine/scene/component.h"

namespace spiralorchard {

// The run's score, which carries over from stage to stage and from visit to visit.
class ScoreHandler : public engine::Component {
 public:
  static inline engine::Event<int> OnScoreUpdated;

  static int& _score();

  void AddScore(int score);
  // The hub's best score, raised first if this run has beaten it.
  static int GetnSetBestScore();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override { OnScoreUpdated(_score()); }
};

}  // namespace spiralorchard
