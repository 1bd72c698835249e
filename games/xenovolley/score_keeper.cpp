/*
 * Counts the run's score and raises the stored best score along with it.
 */
#include "games/xenovolley/score_keeper.h"

#include "hub/core/registry/save_load_system.h"

namespace XenoVolley {

void ScoreKeeper::OnWake() {
  if (BecomeInstance(instance)) {
    Owner().Persist();
  } else {
    Owner().SetActive(false);
  }
}

void ScoreKeeper::OnStart() { best = hub::Registry().GetActiveGameBestScore(); }

void ScoreKeeper::ModifyScore(int value) {
  // Saturating, so a huge score stays at the limit instead of wrapping round to a negative one.
  playerScore = engine::SaturatingAdd(playerScore, value);
  if (playerScore <= best) return;
  best = playerScore;
  hub::Registry().SetActiveGameBestScore(best);
}

}  // namespace XenoVolley
