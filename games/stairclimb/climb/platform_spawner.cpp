/*
 * Builds the stair as the climber goes. Each DecidePath event places the next step at
 * platformSpawnPosition and then moves that position on by one offset. spawnPlatformCount tells
 * how much of the run is left; at zero the step is an ending, and a spike ending sets
 * isSpawnSpike, which sends later calls to AfterSpawnSpike until the decoy is laid. OnFrame
 * shortens the fall time given to new steps as the score grows.
 */
#include "games/stairclimb/climb/platform_spawner.h"

#include "engine/core/random.h"
#include "games/stairclimb/assets/object_pool.h"
#include "games/stairclimb/climb/game_manager.h"
#include "games/stairclimb/climb/platform_script.h"

namespace StairClimb {

using namespace engine;

namespace {

constexpr int kWinterTheme = 2;
constexpr int kFirstSteps = 5;
constexpr Vec3 kCharacterStart{0, -1.8f, 0};
constexpr int kLongestRun = 3;
constexpr int kDecoySteps = 4;
constexpr float kDecoyDistance = 1.65f;
constexpr int kKeepSide = 1;
constexpr int kDiamondDraws = 8;
constexpr int kLeastDiamondDraw = 6;
constexpr Vec3 kDiamondLift{0, 0.5f, 0};

enum Ending { kCommonGroup, kThemedGroup, kSpike, kEndingCount };

}  // namespace

void PlatformSpawner::OnWake() {
  Listen(EventDefine::DecidePath, &PlatformSpawner::DecidePath);
  vars = ManagerVars::GetManagerVars();
}

void PlatformSpawner::OnStart() {
  RandomPlatformTheme();
  platformSpawnPosition = startSpawnPos;
  for (int i = 0; i < kFirstSteps; ++i) {
    // Set again on each pass, so DecidePath takes it from 5 to 4 and lays a plain step. The 4 left
    // after the loop carry the run on for three more plain steps before its end.
    spawnPlatformCount = kFirstSteps;
    DecidePath();
  }
  Spawn(vars->characterPre, {.position = kCharacterStart});
}

void PlatformSpawner::OnFrame() {
  if (GameManager::Instance->IsGameStarted && !GameManager::Instance->IsGameOver) UpdateFallTime();
}

void PlatformSpawner::RandomPlatformTheme() {
  const int theme = Random().Int(0, static_cast<int>(vars->platformThemeSpriteList.size()));
  selectPlatformSprite = vars->platformThemeSpriteList[theme];
  groupType = theme == kWinterTheme ? PlatformGroupType::Winter : PlatformGroupType::Grass;
}

// Milestones double: a score of 11 passes 10 and sets 20, then 21 passes 20 and sets 40. Steps
// already placed keep their time.
void PlatformSpawner::UpdateFallTime() {
  if (GameManager::Instance->gameScore <= milestoneCount) return;
  milestoneCount *= 2;
  fallTime = std::max(minFallTime, fallTime * multiple);
}

void PlatformSpawner::DecidePath() {
  if (isSpawnSpike) {
    AfterSpawnSpike();
    return;
  }
  if (spawnPlatformCount > 0) {
    --spawnPlatformCount;
  } else {
    isLeftSpawn = !isLeftSpawn;
    // A draw of 2 gives three steps: this one and the next are plain, at counts 2 and 1, and the
    // third, at 0, is the ending. Int leaves out its upper bound, so runs have two to four steps.
    spawnPlatformCount = Random().Int(1, kLongestRun + 1);
  }
  SpawnPlatform();
}

void PlatformSpawner::SpawnPlatform() {
  const int ranObstacleDir = Random().Int(0, 2);
  if (spawnPlatformCount > 0) {
    SpawnNormalPlatform(ranObstacleDir);
  } else {
    SpawnEndOfRun(ranObstacleDir);
  }
  MaybeSpawnDiamond();
  platformSpawnPosition += vars->StepOffset(isLeftSpawn);
}

void PlatformSpawner::SpawnEndOfRun(int ranObstacleDir) {
  const int ending = Random().Int(0, kEndingCount);
  if (ending == kSpike) {
    SplitPath();
  } else if (ending == kCommonGroup) {
    SpawnCommonPlatformGroup(ranObstacleDir);
  } else if (groupType == PlatformGroupType::Grass) {
    SpawnGrassPlatformGroup(ranObstacleDir);
  } else {
    SpawnWinterPlatformGroup(ranObstacleDir);
  }
}

// The decoy leaves on the side opposite to the run, while the true path goes on along isLeftSpawn.
// SpawnSpikePlatform must come first, as it sets the spikeSpawnLeft read below.
void PlatformSpawner::SplitPath() {
  SpawnSpikePlatform(!isLeftSpawn);
  isSpawnSpike = true;
  afterSpawnSpikeSpawnCount = kDecoySteps;
  const float aside = spikeSpawnLeft ? -kDecoyDistance : kDecoyDistance;
  spikeDirPlatformPos = platformSpawnPosition + Vec3(aside, vars->nextYPos, 0);
}

void PlatformSpawner::AfterSpawnSpike() {
  // Four calls each lay a pair. The fifth ends the split and decides again, so that its jump still
  // gets a step; the run's count is 0 by then, so a new run starts.
  if (afterSpawnSpikeSpawnCount <= 0) {
    isSpawnSpike = false;
    DecidePath();
    return;
  }
  --afterSpawnSpikeSpawnCount;
  SpawnNormalPlatform(kKeepSide);
  platformSpawnPosition += vars->StepOffset(!spikeSpawnLeft);
  PlaceStep(ObjectPool::Instance->GetNormalPlatform(), spikeDirPlatformPos, kKeepSide);
  spikeDirPlatformPos += vars->StepOffset(spikeSpawnLeft);
}

void PlatformSpawner::MaybeSpawnDiamond() {
  // Draws of 0 to 5 give nothing, and 6 and 7 give a diamond: one chance in four.
  if (Random().Int(0, kDiamondDraws) < kLeastDiamondDraw || !GameManager::Instance->PlayerIsMove) return;
  Object& diamond = ObjectPool::Instance->GetDiamond();
  diamond.Teleport(platformSpawnPosition + kDiamondLift);
  diamond.SetActive(true);
}

void PlatformSpawner::SpawnNormalPlatform(int ranObstacleDir) {
  PlaceStep(ObjectPool::Instance->GetNormalPlatform(), platformSpawnPosition, ranObstacleDir);
}

void PlatformSpawner::SpawnCommonPlatformGroup(int ranObstacleDir) {
  PlaceStep(ObjectPool::Instance->GetCommonPlatformGroup(), platformSpawnPosition, ranObstacleDir);
}

void PlatformSpawner::SpawnGrassPlatformGroup(int ranObstacleDir) {
  PlaceStep(ObjectPool::Instance->GetGrassPlatformGroup(), platformSpawnPosition, ranObstacleDir);
}

void PlatformSpawner::SpawnWinterPlatformGroup(int ranObstacleDir) {
  PlaceStep(ObjectPool::Instance->GetWinterPlatformGroup(), platformSpawnPosition, ranObstacleDir);
}

void PlatformSpawner::SpawnSpikePlatform(bool dir) {
  spikeSpawnLeft = dir;
  ObjectPool& pool = *ObjectPool::Instance;
  PlaceStep(dir ? pool.GetLeftSpikePlatform() : pool.GetRightSpikePlatform(), platformSpawnPosition, dir);
}

void PlatformSpawner::PlaceStep(Object& step, Vec3 position, int obstacleDir) {
  step.Teleport(position);
  step.Get<PlatformScript>()->Init(selectPlatformSprite, fallTime, obstacleDir);
  step.SetActive(true);
}

}  // namespace StairClimb
