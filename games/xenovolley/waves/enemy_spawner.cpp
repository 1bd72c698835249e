/*
 * Runs separate routines for waves, bosses and difficulty, side by side from the start. Each step
 * of difficulty adds another wave routine; all of them share the same timing fields and enemy
 * level, so a change reaches those already running. Waves and bosses both go through Launch, which
 * places the enemy at the start of its path and hands it the wave.
 */
#include "games/xenovolley/waves/enemy_spawner.h"

#include "games/xenovolley/audio_player.h"
#include "games/xenovolley/screens/ui_display.h"
#include "games/xenovolley/waves/pathfinder.h"

namespace XenoVolley {

using namespace engine;

void EnemySpawner::OnStart() {
  _uiDisplay = UIDisplay::instnace;
  StartRoutine(RandomWaveSpawner());
  StartRoutine(BossSpawner());
  StartRoutine(ScaleDifficulty());
}

void EnemySpawner::Launch(const Template<>& enemy, const Wave& wave) {
  const Placement start{Owner(), Vec3(wave->GetStartingWaypoint(), 0), FromEuler({0, 0, 180})};
  // Pathfinder reads its path from the wave in OnStart, so the wave has to be set before that
  // runs.
  Spawn(enemy, start).Get<Pathfinder>()->SetCurrentWave(wave);
}

Routine EnemySpawner::RandomWaveSpawner() {
  // A wave table that could not be read leaves nothing to send.
  if (waveConfigs.empty()) co_return;
  do {
    const Wave wave = Random().Pick(waveConfigs);
    ++waveCounter;
    for (int i = 0; i < wave->GetEnemyCount(); ++i) {
      // Chosen for each enemy, so a wave under way changes its ships as soon as the level rises.
      // Above level 0 the wave's own prefabs only set how many come.
      Launch(enemyLevel == 0   ? wave->GetEnemyPrefab(i)
             : enemyLevel == 1 ? upgradedEnemyPrefab
                               : finalEnemyPrefab,
             wave);
      co_await Seconds(wave->getRandomSpawnTime());
    }
    co_await Seconds(timeBetweenWaves);
  } while (isLooping);
}

Routine EnemySpawner::BossSpawner() {
  while (!bossConfigs.empty()) {
    co_await Seconds(timeBetweenBossSpawns);
    const Wave boss = Random().Pick(bossConfigs);
    Launch(boss->GetEnemyPrefab(0), boss);
  }
}

Routine EnemySpawner::ScaleDifficulty() {
  // With the defaults this makes five steps, 30 seconds apart.
  while (difficultyCounter < maxAmountOfSpawners) {
    log::Info("Difficulty level: {}", difficultyCounter);
    co_await Seconds(static_cast<float>(timeBetweenExtraSpawners));
    RaiseDifficulty();
  }
}

void EnemySpawner::RaiseDifficulty() {
  if (timeBetweenWaves < static_cast<float>(maxTimeBetweenWaves)) ++timeBetweenWaves;
  if (timeBetweenBossSpawns > minimumTimeBetweenBossSpawns) timeBetweenBossSpawns -= bossSpawnIncrement;
  ++difficultyCounter;
  _uiDisplay->DisplayText("DIFFICULTY UP");
  StartRoutine(RandomWaveSpawner());

  // The counter passes each value once, so equality starts the extra boss routine a single time.
  if (difficultyCounter == spawnExtraBossesAtWaveCount) {
    StartRoutine(BossSpawner());
    AudioPlayer::instance->DisableLaserSounds();
    log::Info("Spawning extra boss");
    _uiDisplay->DisplayText("UFO OVERFLOW");
  }
  // The check of the level keeps later steps from announcing this again or lowering level 2 to 1.
  if (difficultyCounter >= upgradeEnemiesAtWaveCount && enemyLevel <= 0) UpgradeEnemies(1, "MASSIVE ATTACK");
  if (difficultyCounter >= finalEnemiesAtWaveCount) UpgradeEnemies(2, "SUDDEN DEATH");
}

void EnemySpawner::UpgradeEnemies(int level, const char* announcement) {
  log::Info("Enemies upgraded");
  _uiDisplay->DisplayText(announcement);
  enemyLevel = level;
}

}  // namespace XenoVolley
