#pragma once

#include <vector>

#include "games/orbmeld/balls/ball_set.h"

namespace orbmeld {

class BallSetManager_OM;
class BallShooter_OM;
class BoardStateHandler_OM;
class MainSceneInstaller_OM;

// Fills the board, tops it up after explosions, and clears it ball by ball at the end.
class BallsSpawner_OM : public engine::Component {
 public:
  struct Setting {
    float defaultHeight = 0;
    float defaultRadius = 0.25f;
    int minRandomBalls = 5;
    int maxRandomBalls = 10;
    int maxExplosiveSpawn = 2;
    float destroyDelayTime = 0.075f;
    engine::Vec3 defaultRotation{-220, 180, 0};
    engine::Vec2 xBoundary{-2, 2};
    engine::Vec2 zBoundary{-2.5f, 3.5f};

    float DefaultHeight() const { return defaultHeight; }
    float DefaultRadius() const { return defaultRadius; }
    int MinRandomBalls() const { return minRandomBalls; }
    int MaxRandomBalls() const { return maxRandomBalls; }
    int MaxExplosiveSpawn() const { return maxExplosiveSpawn; }
    float DestroyDelayTime() const { return destroyDelayTime; }
    engine::Vec3 DefaultRotation() const { return defaultRotation; }
    engine::Vec2 XBoundary() const { return xBoundary; }
    engine::Vec2 ZBoundary() const { return zBoundary; }
    engine::Vec3 DefaultLocalScale() const { return engine::Vec3(defaultRadius); }
  };

  engine::Handle<engine::Object> ballsHolder;
  engine::Handle<BallSetManager_OM> ballSetManager;
  engine::Handle<MainSceneInstaller_OM> mainSceneInstaller;

  // Until this is over the score may still rise.
  bool IsClearing() const { return clearing_.IsRunning(); }

 private:
  void OnWake() override;
  void OnBoardCreatedHandle();
  void OnABallExplodeHandle(Ball_OM& ball);

  void SpawnRandomBalls(int randomBallsCount);
  void SpawnBall(const BallTemplate& ball);
  // The origin, if that many tries find no free place.
  engine::Vec3 GetValidSpawnPosition(int loopTimeOut) const;
  bool CheckValidSpawnPosition(engine::Vec3 spawnPosition) const;

  void DestroyAllSpawnedBalls() { clearing_ = StartRoutine(DestroyAllSpawnedBallsCoroutine()); }
  engine::Routine DestroyAllSpawnedBallsCoroutine();

  const Setting* commongSetting = nullptr;
  BallSet_OM ballSet;
  std::vector<engine::Handle<Ball_OM>> spawnedBalls;  // shot ones too, in order of arrival; some are gone
  engine::Handle<BoardStateHandler_OM> boardStateHandler;
  engine::Handle<BallShooter_OM> ballShooter;
  engine::RoutineHandle clearing_;
};

}  // namespace orbmeld
