/*
 * Reads the goal for the saved level, then fills the bar point by point until the spawner is told
 * to place the end line.
 */
#include "games/spiralhalo/level_manager.h"

#include "engine/scene/find.h"
#include "games/spiralhalo/saved.h"
#include "games/spiralhalo/spawner.h"
#include "hub/core/language/tr.h"

namespace SpiralHalo {

using namespace engine;

void LevelManager::OnStart() {
  tempLevel = saved::Level();
  // Level 50 of 200 reads the curve at 0.25.
  tempGoal = static_cast<int>(levelGoal.At(static_cast<float>(tempLevel) / static_cast<float>(maxLevels)));
  currentLevelText->text = std::to_string(tempLevel);
  nextLevelText->text = std::to_string(tempLevel + 1);
  clearedLevelText->text = hub::Tr("SPIRALHALO_CLEARED", tempLevel);
}

void LevelManager::UpdateGoalFillAmout() {
  ++tempScore;
  // Checked before dividing, so a goal of 0 counts as full.
  const bool isFull = tempScore >= tempGoal;
  levelBarImage->fill = isFull ? 1 : static_cast<float>(tempScore) / static_cast<float>(tempGoal);
  if (isFull) Find<Spawner>()->scoreReached = true;
}

}  // namespace SpiralHalo
