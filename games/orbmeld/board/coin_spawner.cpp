/*
 * Rolls for a coin at each shot, gives a new one its links and tuning, and destroys those left
 * when the board ends.
 */
#include "games/orbmeld/board/coin_spawner.h"

#include "games/orbmeld/board/random_place.h"
#include "games/orbmeld/game_play_setting.h"

namespace orbmeld {

using namespace engine;

void CoinSpawner_OM::OnWake() {
  commonSetting = &mainSceneInstaller->GamePlaySetting().CoinSpawnerSetting();
  ballShooter = Get<BallShooter_OM>();
  boardStateHandler = Get<BoardStateHandler_OM>();
  Subscribe(ballShooter->OnABallWasShot, &CoinSpawner_OM::OnABallWasShotHandle);
  Subscribe(boardStateHandler->OnBoardDestroyed, &CoinSpawner_OM::DestroyAllSpawnedCoins);
}

void CoinSpawner_OM::OnABallWasShotHandle() {
  // At the default rate of 0.1 a draw of 0.35 leaves nothing and one of 0.07 brings a coin.
  if (Random().Float() > commonSetting->SpawnRate()) return;

  Coin_OM& coin = Spawn(commonSetting->CoinPrefab(), {.position = RandomPlace(*commonSetting)});
  coin.BallShooter = ballShooter;
  coin.RewardAmount = commonSetting->RewardAmount();
  // Needs the coin to have woken inside Spawn, since its OnWake fills CoinMovement.
  coin.CoinMovement->CommonSetting = &mainSceneInstaller->GamePlaySetting().CoinMovementSetting();
  spawnedCoins.emplace_back(coin);
}

void CoinSpawner_OM::DestroyAllSpawnedCoins() {
  for (const auto& coin : spawnedCoins) {
    // Coins that were taken have already destroyed themselves and left empty handles.
    if (coin) coin->Owner().Destroy();
  }
}

}  // namespace orbmeld
