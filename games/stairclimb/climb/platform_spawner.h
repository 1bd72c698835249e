#pragma once

#include "games/stairclimb/assets/manager_vars.h"
#include "games/stairclimb/events/event_center.h"

namespace StairClimb {

enum class PlatformGroupType { Grass, Winter };

// Lays the stair ahead of the climber, one step for each jump. It comes in runs that change side, and each run ends on
// a step with an obstacle, or on a spike step where a decoy path branches off.
class PlatformSpawner : public EventListener {
 public:
  engine::Vec3 startSpawnPos{0};
  float fallTime = 0;  // of each new step
  float minFallTime = 0;
  float multiple = 1;  // scales `fallTime` at each milestone

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  void RandomPlatformTheme();
  void UpdateFallTime();

  void DecidePath();
  void SpawnPlatform();
  void SpawnEndOfRun(int ranObstacleDir);
  void SplitPath();
  void AfterSpawnSpike();
  void MaybeSpawnDiamond();

  void SpawnNormalPlatform(int ranObstacleDir);
  void SpawnCommonPlatformGroup(int ranObstacleDir);
  void SpawnGrassPlatformGroup(int ranObstacleDir);
  void SpawnWinterPlatformGroup(int ranObstacleDir);
  void SpawnSpikePlatform(bool dir);
  void PlaceStep(engine::Object& step, engine::Vec3 position, int obstacleDir);

  engine::Handle<ManagerVars> vars;
  engine::Art selectPlatformSprite;
  PlatformGroupType groupType = PlatformGroupType::Grass;
  int milestoneCount = 10;

  int spawnPlatformCount = 0;  // steps left in this run
  engine::Vec3 platformSpawnPosition{0};
  bool isLeftSpawn = false;

  bool isSpawnSpike = false;          // the path is split
  int afterSpawnSpikeSpawnCount = 0;  // pairs of steps still to place
  bool spikeSpawnLeft = false;
  engine::Vec3 spikeDirPlatformPos{0};
};

}  // namespace StairClimb
