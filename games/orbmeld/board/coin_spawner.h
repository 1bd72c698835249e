/*
 * Declares the component that answers shots with coins, together with its tuning. The tuning lives
 * elsewhere and is only pointed to, while the coins are tracked by handles that may outlast them.
 */
#pragma once

#include <vector>

#include "engine/scene/spawn.h"
#include "games/orbmeld/board/coin.h"

namespace orbmeld {

class BoardStateHandler_OM;
class MainSceneInstaller_OM;

// Now and then a shot leaves a coin on the board.
class CoinSpawner_OM : public engine::Component {
 public:
  struct Setting {
    float spawnRate = 0.1f;
    float defaultHeight = -0.1f;
    int rewardAmount = 1;
    // A range, not a point: RandomPlace reads x as the lower end and y as the upper.
    engine::Vec2 xBoundary{-2, 2};
    engine::Vec2 zBoundary{-2.5f, 3.5f};
    engine::Template<Coin_OM> coinPrefab;

    float SpawnRate() const { return spawnRate; }
    // RandomPlace is a template that calls this getter and the two boundary getters by name, so
    // they must keep their names.
    float DefaultHeight() const { return defaultHeight; }
    int RewardAmount() const { return rewardAmount; }
    engine::Vec2 XBoundary() const { return xBoundary; }
    engine::Vec2 ZBoundary() const { return zBoundary; }
    const engine::Template<Coin_OM>& CoinPrefab() const { return coinPrefab; }
  };

  engine::Handle<MainSceneInstaller_OM> mainSceneInstaller;

 private:
  void OnWake() override;
  void OnABallWasShotHandle();
  void DestroyAllSpawnedCoins();

  const Setting* commonSetting = nullptr;
  std::vector<engine::Handle<Coin_OM>> spawnedCoins;
  engine::Handle<BallShooter_OM> ballShooter;
  engine::Handle<BoardStateHandler_OM> boardStateHandler;
};

}  // namespace orbmeld
