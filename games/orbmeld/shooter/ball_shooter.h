#pragma once

#include <queue>

#include "games/orbmeld/balls/ball_movement.h"
#include "games/orbmeld/balls/ball_set.h"

namespace orbmeld {

class BallSetManager_OM;
class BoardStateHandler_OM;
class MainSceneInstaller_OM;
class PlayerInputHandler_OM;

// The slingshot: one ball in the barrel, the next in the box behind it, and the rest in a queue.
class BallShooter_OM : public engine::Component {
 public:
  struct Setting {
    int defaultAmmoSize = 20;
    float scaleDownRate = 1.5f;  // of the ball in the box
    float minShootDistance = 1;
    engine::Vec3 defaultRotation{-220, 180, 0};
    orbmeld::ForceMode forceMode = orbmeld::ForceMode::Force;
    engine::Vec3 barrelPosition{0, 0, -4.2f};
    engine::Vec3 ammoBoxPosition{0, 0, -5};
    // A shot's force is the length of the drag, clamped and then multiplied.
    float forceMultiplier = 1;
    float minForceClamp = 100;
    float maxForceClamp = 175;

    int DefaultAmmoSize() const { return defaultAmmoSize; }
    float ScaleDownRate() const { return scaleDownRate; }
    float MinShootDistance() const { return minShootDistance; }
    engine::Vec3 DefaultRotation() const { return defaultRotation; }
    orbmeld::ForceMode ForceMode() const { return forceMode; }
    engine::Vec3 BarrelPosition() const { return barrelPosition; }
    engine::Vec3 AmmoBoxPosition() const { return ammoBoxPosition; }
    float ForceMultiplier() const { return forceMultiplier; }
    float MinForceClamp() const { return minForceClamp; }
    float MaxForceClamp() const { return maxForceClamp; }
    void Validate() { minForceClamp = std::clamp(minForceClamp, 0.f, maxForceClamp); }
  };

  engine::Handle<BallSetManager_OM> ballSetManager;
  engine::Handle<PlayerInputHandler_OM> playerInputHandler;
  engine::Handle<engine::Object> ballsHolder;
  engine::Handle<MainSceneInstaller_OM> mainSceneInstaller;

  engine::Event<Ball_OM&, int /*remained*/> OnABallWasShot;
  engine::Event<int /*remained*/, int /*added*/> OnMoreBallsAdded;
  engine::Event<> OnRunningOutOfBall;

  // False during a reload.
  bool IsShootable() const { return isShootable_; }
  // Not counting the balls in the barrel and the box.
  int RemainedAmmo() const { return static_cast<int>(ammosQueue.size()); }
  // In the barrel or on its way there; none while the gun is empty.
  engine::Handle<Ball_OM> CurrentBall() const { return currentBall; }

  // Against the drag, and never backwards.
  void Shoot(engine::Vec3 startPosition, engine::Vec3 endPosition);
  void AddAmmos(int size);

 private:
  void OnWake() override;
  void OnBoardCreatedHandle();
  void OnEndDraggingHandle(engine::Vec3 startPosition, engine::Vec3 endPosition);
  void OnABallExplodeHandle(Ball_OM& ball) { AddAmmos(ball.CurrentScore); }

  void Shoot(engine::Vec3 direction, float force);
  void InitGun();
  void SpawnNextBall();
  // The first of the queue, inert.
  Ball_OM& TakeBall(engine::Vec3 position);
  void Reload();
  void GrowInBarrel();
  void FinishReload();

  bool isShootable_ = true;
  std::queue<BallTemplate> ammosQueue;
  bool outOfAmmoFlag = false;  // the current ball is the last
  engine::Handle<Ball_OM> currentBall;
  engine::Handle<Ball_OM> nextBall;
  engine::Handle<BoardStateHandler_OM> boardStateHandler;
  BallSet_OM ballSet;
  const Setting* commonSetting = nullptr;
};

}  // namespace orbmeld
