/*
 * Keeps the run's score, tells subscribers about each change and prices a merge by its last die.
 */
#include "games/pipmeld/run/score.h"

#include "games/pipmeld/board/dice_level.h"
#include "games/pipmeld/turn/selection.h"
#include "hub/core/registry/save_load_system.h"

namespace PipMeld {

int Highscore::ReadValue() { return hub::Registry().GetActiveGameBestScore(); }

void Highscore::SetValue(int value) { hub::Registry().SetActiveGameBestScore(value); }

void Score::Reset() {
  Value = 0;
  OnScoreChanged(Value);
}

void Score::Add(int value) {
  Value += value;
  OnScoreChanged(Value);
  // Subscribers have run by now, so during their call the stored best is still the old one.
  if (HasNewHighscore()) UpdateHighscore();
}

int ScoreRevenue::GetValue() const {
  constexpr int kTopLevelBonus = 2;
  const auto last = selection.GetLast().As<ICanLevelUp>();
  if (!last) return 0;
  // Three dice with CurrentLevel 1 pay 3 * (1 + 1) = 6, and at the top level each adds 2 more.
  return selection.Count() * (last->CurrentLevel() + 1 + (last->HasMaxLevel() ? kTopLevelBonus : 0));
}

}  // namespace PipMeld
