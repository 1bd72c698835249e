/*
 * Gives a die a random starting level and raises it later, passing both through SetCurrentLevel,
 * which clamps the value.
 */
#include "games/pipmeld/board/dice_level.h"

#include "engine/core/random.h"
#include "games/pipmeld/run/score.h"

namespace PipMeld {

void DiceLevelBehaviour::OnStart() { SetCurrentLevel(engine::Random().Int(0, GameStats::MaxReachedLevel + 1)); }

void DiceLevelBehaviour::SetCurrentLevel(int level) {
  currentLevel = std::clamp(level, 0, MaxLevel());
  // Raised even if the level stays the same.
  levelChanged_();
}

void DiceLevelBehaviour::LevelUp() {
  if (!HasMaxLevel()) SetCurrentLevel(currentLevel + 1);
}

}  // namespace PipMeld
