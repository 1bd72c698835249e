/*
 * Describes a wave as plain data, shared through a const pointer, so that the path stays alive for
 * as long as an enemy flies it.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/spawn.h"

namespace XenoVolley {

// One kind of wave, or a boss: who comes, along which path, and how fast.
struct WaveConfigSO {
  std::vector<engine::Template<>> enemyPrefabs;
  std::vector<engine::Vec2> pathPrefab;
  float moveSpeed = 5;
  float timeBetweenSpawns = 1;
  float spawnTimeVariance = 0;
  float minimumSpawnTime = 0.5f;

  int GetEnemyCount() const { return static_cast<int>(enemyPrefabs.size()); }
  const engine::Template<>& GetEnemyPrefab(int index) const { return enemyPrefabs.at(index); }
  // Throws on an empty path, so a wave needs at least one point.
  engine::Vec2 GetStartingWaypoint() const { return pathPrefab.at(0); }
  const std::vector<engine::Vec2>& GetWaypoints() const { return pathPrefab; }
  float GetMoveSpeed() const { return moveSpeed; }
  float getRandomSpawnTime() const {
    // With a variance of 0.8 the draw runs from 0.2 to 1.8 seconds, and the floor makes that 0.5
    // to 1.8.
    return std::max(minimumSpawnTime,
                    timeBetweenSpawns + engine::Random().Float(-spawnTimeVariance, spawnTimeVariance));
  }
};

using Wave = std::shared_ptr<const WaveConfigSO>;

}  // namespace XenoVolley
