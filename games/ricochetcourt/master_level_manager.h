#pragma once

#include <vector>
#include "engine/scene/component.h"
#include "engine/scene/spawn.h"
#include "games/ricochetcourt/motion.h"

namespace RicochetCourt {

struct LevelStructure {
  enum class Alignment { Random, Right, Left };

  Alignment LevelAlignment = Alignment::Right;
  int playerUnits = 0;
  int OpponentUnits = 0;
  int oneUp = 0;
  engine::Vec2 ballPosition{0};
  engine::Vec2 oneUpPosition{0};
  std::vector<engine::Vec2> playerUnitsPosition, OpponentUnitsPosition;
};

// Lays out levels, authored and random.
class MasterLevelManager : public engine::Component {
 public:
  static inline engine::Handle<MasterLevelManager> instance;
  static inline int alignmentFactor = 1;  // -1 mirrors an authored layout
  static engine::Handle<MasterLevelManager> GetInstance() { return instance; }

  engine::Handle<engine::Object> coneHolder, goalLightHelper;
  engine::Template<> ball, player, opponent, oneUp;
  std::vector<LevelStructure> EasyLevelStructure, NormalLevelStructure, HardLevelStructure, selectedLevelStructure;

  // By the table of levels, which begins at 1.
  void LayOut(int level);
  void CreateLevel(int levelType, int levelID);
  void CreateRandomMediumLevel();
  void CreateRandomSemiHardLevel();
  void CreateRandomHardLevel();
  void CreateRandomSuperHardLevel();
  void CreateRandomInsaneLevel();

 private:
  void OnWake() override { instance = this; }
  void OpenGoal(float side);
  // Opens the usual goal, and draws the flank that the opponents gather on.
  float BeginRandomLevel();
};

}  // namespace RicochetCourt
