/*
 * Eases the camera's height towards the current slab's plus an offset, keeping x and z; a slab at
 * 3 with an offset of 2 leads it to 5.
 */
#include "games/slabtower/camera_follow.h"

#include "engine/frame/time.h"

namespace SlabTower {

using namespace engine;

void CameraFollow::FollowTarget() {
  if (!MovingCube::CurrentCube || gameManager->isGameOver) return;

  const Vec3 position = Owner().Position();
  const Vec3 target{position.x, MovingCube::CurrentCube->Owner().Position().y + _offsetY, position.z};
  Owner().SetPosition(SmoothDamp(position, target, _currentVelocity, _smoothTime, time::Delta()));
}

}  // namespace SlabTower
