#pragma once

#include "engine/core/random.h"
#include "games/wonderrail/settings.h"

namespace WonderRail {

// Asked once for every block laid.
class CrystalSpawnStrategy {
 public:
  virtual ~CrystalSpawnStrategy() = default;
  virtual bool ShouldSpawn() = 0;
};

class RandomCrystalSpawnStrategy : public CrystalSpawnStrategy {
 public:
  static constexpr int Chance = 5;

  bool ShouldSpawn() override { return engine::Random().Int(0, Chance) == 0; }
};

// One crystal in each group of blocks, one place later than in the group before.
class ProgressiveCrystalSpawnStrategy : public CrystalSpawnStrategy {
 public:
  static constexpr int ProgressiveStep = 5;

  bool ShouldSpawn() override {
    if (++blockCounter == ProgressiveStep) {
      blockCounter = 0;
      blockWithCrystalCounter = (blockWithCrystalCounter + 1) % ProgressiveStep;
    }
    return blockCounter == blockWithCrystalCounter;
  }

 private:
  int blockCounter = -1;
  int blockWithCrystalCounter = 0;
};

class BlockHolesStrategy {
 public:
  bool IsTimeToHole() {
    if (stepCounter > 0) {
      --stepCounter;
      return false;
    }
    stepCounter = engine::Random().Int(probability.start, probability.start + probability.length);
    return true;
  }

 private:
  struct Range {
    int start, length;
  };

  Range probability{5, 15};  // of whole blocks between two holes
  int stepCounter = 0;
};

// The rules of the current track, each made when first asked for.
class GameplayStrategiesProvider {
 public:
  explicit GameplayStrategiesProvider(const GameSettings& settings) : settings_(settings) {}

  CrystalSpawnStrategy& GetCrystalSpawnStrategy() {
    if (!crystals_ && settings_.RandomCrystals) crystals_ = std::make_unique<RandomCrystalSpawnStrategy>();
    if (!crystals_) crystals_ = std::make_unique<ProgressiveCrystalSpawnStrategy>();
    return *crystals_;
  }

  BlockHolesStrategy& GetBlockHolesStrategy() {
    if (!holes_) holes_ = std::make_unique<BlockHolesStrategy>();
    return *holes_;
  }

  void Reset() {
    crystals_.reset();
    holes_.reset();
  }

 private:
  const GameSettings& settings_;
  std::unique_ptr<CrystalSpawnStrategy> crystals_;
  std::unique_ptr<BlockHolesStrategy> holes_;
};

}  // namespace WonderRail
