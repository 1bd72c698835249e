#pragma once

#include "games/slabtower/game_manager.h"

namespace SlabTower {

// Raises the camera with the tower, for as long as the run goes on.
class CameraFollow : public engine::Component {
 public:
  engine::Handle<GameManager> gameManager;
  float _smoothTime = 0.45f;
  float _offsetY = 2;

 private:
  void OnLateFrame() override { FollowTarget(); }
  void FollowTarget();

  engine::Vec3 _currentVelocity{0};
};

}  // namespace SlabTower
