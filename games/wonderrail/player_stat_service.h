/*
 * Gives access to the single stat entity in the world, from GameStart until Clear. The service
 * itself stores nothing but a reference to the world, so the world must outlive it.
 */
#pragma once

#include "games/wonderrail/components.h"

namespace WonderRail {

// The run's score and level, and the best score.
class PlayerStatService {
 public:
  static constexpr int ScoreForStep = 1;
  static constexpr int ScoreForCrystal = 10;
  static constexpr int ScoreForNextLevel = 300;

  explicit PlayerStatService(EcsWorld& world) : world_(world) {}

  void GameStart(int level);
  // Refers to the live component, so changes made through it count; there must be a run.
  PlayerStatComponent& GetPlayerStat() { return world_.Get<PlayerStatComponent>(world_.First<PlayerStatComponent>()); }
  void AddScore(int score);
  void UpdateBestScore();
  void GameEnd();
  static void RestoreResult(PlayerStatComponent& playerStatComponent);
  static void StoreResult(const PlayerStatComponent& playerStatComponent);
  // Call it before another GameStart, so that First has only one entity to find.
  void Clear() { world_.Delete(world_.First<PlayerStatComponent>()); }

 private:
  EcsWorld& world_;
};

}  // namespace WonderRail
