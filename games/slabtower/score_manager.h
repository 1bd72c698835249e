#pragma once

#include "engine/scene/component.h"

namespace SlabTower {

// Counts a run's points, and pays its two challenges. Perfect drops in a row earn 2, 3, 4, 5, 6, 6...; a cut earns 1.
class ScoreManager : public engine::Component {
 public:
  static inline engine::Handle<ScoreManager> Instance;
  static inline engine::Event<> OnScoreUpdated;

  int Score() const { return _score; }
  bool IsNewBest() const { return _score > _bestBeforeRun; }
  void UpdateBestScore() const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;

  void MovingCube_OnSlabTower(bool isPerfect);
  void CountPerfectDrop();

  int _score = 0;
  int _scoreMultiplier = 1;
  int _bestBeforeRun = 0;
  int perfect = 0;

  // The next targets; 0 when there is none, or it has been paid in this run.
  int challengeScore = 0;
  int challengePerfect = 0;
};

}  // namespace SlabTower
