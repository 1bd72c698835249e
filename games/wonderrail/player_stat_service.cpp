/*
 * Keeps a run's score and level in one entity of the world, and passes a new best on to the hub as
 * soon as it is reached. GameStart creates that entity, and the scoring methods need it to exist.
 */
#include "games/wonderrail/player_stat_service.h"

#include "engine/storage/preferences.h"
#include "hub/core/registry/save_load_system.h"
#include "kits/run/report.h"

namespace WonderRail {

using namespace engine;

void PlayerStatService::GameStart(int level) {
  RestoreResult(world_.Add<PlayerStatComponent>(world_.NewEntity(), {.Level = level}));
}

void PlayerStatService::AddScore(int score) {
  PlayerStatComponent& stat = GetPlayerStat();
  stat.Score += score;
  // The limit counts from the start of the run: at level 1, 300 points stay at level 1 and 301
  // reach level 2, whose limit is 600. One call raises the level by one at most.
  if (stat.Score > stat.Level * ScoreForNextLevel) {
    ++stat.Level;
    world_.Add<PlayerLevelUpComponent>(world_.First<PlayerStatComponent>());
  }
  UpdateBestScore();
}

// Leaves HighScore alone, so once the old best is passed, every further gain raises the hub's best
// again.
void PlayerStatService::UpdateBestScore() {
  const PlayerStatComponent& stat = GetPlayerStat();
  if (stat.Score > stat.HighScore) kits::RaiseBestScore(stat.Score);
}

void PlayerStatService::GameEnd() {
  UpdateBestScore();
  StoreResult(GetPlayerStat());
}

// The hub's best holds, key or no key: an abandoned run raises it without writing one.
void PlayerStatService::RestoreResult(PlayerStatComponent& playerStatComponent) {
  playerStatComponent.HighScore = hub::Registry().GetActiveGameBestScore();
}

void PlayerStatService::StoreResult(const PlayerStatComponent& playerStatComponent) {
  prefs::SetInt("WonderRail_HighScore", playerStatComponent.HighScore);
}

}  // namespace WonderRail
