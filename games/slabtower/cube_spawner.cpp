/*
 * Places each new slab on top of the last one and sets its speed from a count that the spawners
 * share.
 */
#include "games/slabtower/cube_spawner.h"

#include <algorithm>

namespace SlabTower {

using namespace engine;

void CubeSpawner::OnWake() {
  CubeCount = 0;
  _currentSpeed = _initialSpeed;
}

void CubeSpawner::SpawnCube() {
  MovingCube& cube = Spawn(_cubePrefab, {.parent = Owner()});
  cube.MoveDirection = _moveDirection;

  Vec3 start = MovingCube::LastCube->Owner().Position() + kUp * cube.Owner().LocalScale().y;
  // Only the sliding axis starts from the spawner; on the other the slab stays in line with the
  // last one, even after cuts have shifted it.
  start[cube.Axis()] = Owner().Position()[cube.Axis()];
  cube.Owner().Teleport(start);

  // Counted before the speed is worked out, so with a start of 1 and a step of 0.05 the first slab
  // gets 1.05.
  ++CubeCount;
  cube.SetSpeed(GetSpeed());
}

float CubeSpawner::GetSpeed() {
  const float speed = _initialSpeed + _speedMultiplier * static_cast<float>(CubeCount);
  _currentSpeed = std::clamp(speed, _initialSpeed, _maxSpeed);
  return _currentSpeed;
}

}  // namespace SlabTower
