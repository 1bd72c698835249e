#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace SpiralHalo {

// The level's goal, and the bar that fills towards it.
class LevelManager : public engine::Component {
 public:
  engine::Curve levelGoal;  // points, from no level at 0 to `maxLevels` at 1
  engine::Handle<engine::Text> currentLevelText, nextLevelText, clearedLevelText;
  engine::Handle<engine::Image> levelBarImage;
  int maxLevels = 200;

  int tempLevel = 0;
  int tempGoal = 0;
  int tempScore = 0;

  void UpdateGoalFillAmout();

 private:
  void OnStart() override;
};

}  // namespace SpiralHalo
