/*
 * Finds the player by tag, then eases the camera after it at the distance they had when found.
 */
#include "games/stairclimb/climb/camera_follow.h"

#include "engine/frame/time.h"
#include "engine/scene/find.h"
#include "games/stairclimb/tags.h"

namespace StairClimb {

using namespace engine;

namespace {
constexpr float kSmoothSeconds = 0.05f;
}

void CameraFollow::OnFrame() {
  // The search repeats every frame until a player exists.
  if (target) return;
  target = FindTagged(kPlayerTag);
  if (target) offset = target->Position() - Owner().Position();
}

void CameraFollow::OnStep() {
  if (!target) return;
  const Vec3 now = Owner().Position();
  const Vec3 goal = target->Position() - offset;
  const float x = SmoothDamp(now.x, goal.x, velocity.x, kSmoothSeconds, time::kStep);
  const float y = SmoothDamp(now.y, goal.y, velocity.y, kSmoothSeconds, time::kStep);
  // Sideways movement is applied only along with a rise, so the camera holds still on both axes
  // while the player falls.
  if (y > now.y) Owner().SetPosition2D({x, y});
}

}  // namespace StairClimb
