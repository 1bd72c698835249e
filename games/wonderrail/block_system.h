/*
 * Declares the service that holds the queue of live blocks. GameSystem calls CreateStartBlocks to
 * lay a track and ClearBlocks before laying another; in between, Tick moves the track on.
 */
#pragma once

#include "games/wonderrail/ecs/container.h"
#include "games/wonderrail/object_spawner.h"
#include "games/wonderrail/strategies.h"

namespace WonderRail {

// Lays the track ahead of the ball and drops it behind.
class BlockSystem : public Service {
 public:
  static constexpr int BlocksOnScreen = 30;

  BlockSystem(EcsWorld& world, ObjectSpawner& spawner, GameplayStrategiesProvider& strategies,
              const GameSettings& settings)
      : world_(world), spawner_(spawner), strategies_(strategies), settings_(settings) {}

  // Set by CreateStartBlocks from the mode, then read by later spawns and by the choice of a
  // crystal's part.
  int BlockPartsCount = 1;

  void CreateStartBlocks(int blockPartsCount);
  void SpawnNextBlocks();
  int SpawnBlockWithCrystalAndHole(engine::Vec3 spawnPos, bool rightSide, engine::Color color);
  void MakeHole(int block);
  void SpawnCrystal(int block);
  void Tick() override;
  void OnMovedToNextBlock(int block);
  void FallDownBlock(int block);
  void ClearBlocks();

 private:
  EcsWorld& world_;
  ObjectSpawner& spawner_;
  GameplayStrategiesProvider& strategies_;
  const GameSettings& settings_;
  // The end of the track so far, from which the next block steps right or forward.
  engine::Vec3 lastSpawnPos{0};
  std::deque<int> liveBlocksEntities;  // oldest first
};

}  // namespace WonderRail
