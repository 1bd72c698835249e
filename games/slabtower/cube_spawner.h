#pragma once

#include "games/slabtower/moving_cube.h"

namespace SlabTower {

// Sends slabs in along one axis, each a little faster than the one before.
class CubeSpawner : public engine::Component {
 public:
  static inline int CubeCount = 0;  // of both spawners, in this scene

  engine::Template<MovingCube> _cubePrefab;
  MoveDirection _moveDirection = MoveDirection::X;
  float _initialSpeed = 0;
  float _maxSpeed = 0;
  float _speedMultiplier = 0.05f;

  void SpawnCube();
  float GetSpeed();

 private:
  void OnWake() override;
  void OnDestroyed() override { CubeCount = 0; }

  float _currentSpeed = 0;
};

}  // namespace SlabTower
