/*
 * Adds up the score of a run and hands any new best straight to the hub's registry, announcing
 * both through events.
 */
#include "kits/managers/score_keeper.h"

#include "hub/core/registry/save_load_system.h"

namespace kits {

void ScoreKeeper::Reset() {
  score_ = 0;
  highScore_ = hub::Registry().GetActiveGameBestScore();
  hasNewHighScore_ = false;
}

void ScoreKeeper::AddScore(int amount) {
  score_ += amount;
  scoreUpdated_(score_);
  CheckChallenges();

  // Taken before UpdateHighScore, which raises highScore_ to score_ and would make this comparison
  // false.
  const bool beatsBest = score_ > highScore_;
  UpdateHighScore(score_);
  hasNewHighScore_ = beatsBest;
}

void ScoreKeeper::UpdateHighScore(int newHighScore) {
  if (newHighScore <= highScore_) return;
  highScore_ = newHighScore;
  hub::Registry().SetActiveGameBestScore(highScore_);
  highScoreUpdated_(highScore_);
}

}  // namespace kits
