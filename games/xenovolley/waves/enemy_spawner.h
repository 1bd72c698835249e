#pragma once

#include "engine/scene/component.h"
#include "games/xenovolley/waves/wave_config.h"

namespace XenoVolley {

class UIDisplay;

// Sends waves and bosses, and at each step of difficulty starts one more stream of waves.
class EnemySpawner : public engine::Component {
 public:
  std::vector<Wave> waveConfigs;
  float timeBetweenWaves = 2;
  int maxTimeBetweenWaves = 10;
  bool isLooping = true;
  int waveCounter = 0;

  std::vector<Wave> bossConfigs;
  float timeBetweenBossSpawns = 60;
  float bossSpawnIncrement = 10;
  float minimumTimeBetweenBossSpawns = 5;

  int maxAmountOfSpawners = 5;
  int timeBetweenExtraSpawners = 30;
  int difficultyCounter = 0;
  // These three count steps of difficulty.
  int spawnExtraBossesAtWaveCount = 0;
  int upgradeEnemiesAtWaveCount = 0;
  int finalEnemiesAtWaveCount = 0;
  engine::Template<> upgradedEnemyPrefab, finalEnemyPrefab;
  int enemyLevel = 0;  // normal, upgraded, final

 private:
  void OnStart() override;
  engine::Routine RandomWaveSpawner();
  engine::Routine BossSpawner();
  engine::Routine ScaleDifficulty();
  void RaiseDifficulty();
  void UpgradeEnemies(int level, const char* announcement);
  void Launch(const engine::Template<>& enemy, const Wave& wave);

  engine::Handle<UIDisplay> _uiDisplay;
};

}  // namespace XenoVolley
