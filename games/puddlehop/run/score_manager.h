#pragma once

#include "kits/managers/score_keeper.h"

namespace PuddleHop {

// The score of one scene's run, and the two challenges: "Score" and "Perfect". Each pays once in a scene.
class ScoreManager : public kits::ScoreKeeper {
 public:
  static inline engine::Handle<ScoreManager> Instance;
  static inline engine::Event<int> ScoreUpdated;
  static inline engine::Event<int> BestScoreUpdated;

  ScoreManager() : ScoreKeeper(ScoreUpdated, BestScoreUpdated) {}

  int BestScore() const { return HighScore(); }
  bool HasNewBestScore() const { return HasNewHighScore(); }
  void AddScore(int amount, bool isPerfect);

 private:
  void OnWake() override;
  void OnStart() override;

  int Perfect = 0;
  int challengeScore = 0;  // 0 for no target
  int challengePerfect = 0;
};

}  // namespace PuddleHop
