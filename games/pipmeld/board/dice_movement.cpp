/*
 * Slides a die to its target over several frames, turning its speed into a duration when none is
 * given.
 */
#include "games/pipmeld/board/dice_movement.h"

namespace PipMeld {

using namespace engine;

void DiceMoveToBehaviour::MoveTo(Vec3 target) {
  if (velocity <= 0) {
    log::Warning("Cannot move object, because velocity is set to zero");
    return;
  }
  // A distance of 8 at the default velocity of 4 takes 2.
  MoveTo(target, glm::distance(Owner().Position(), target) / velocity);
}

Routine DiceMoveToBehaviour::Slide(Vec3 target, float duration) {
  SetIsMoving(true);
  const Vec3 origin = Owner().Position();
  // The test allows equality, so a duration of 0 still runs once and lands on the target.
  for (float elapsed = 0; elapsed <= duration;) {
    elapsed += time::Delta();
    Owner().SetPosition(Lerp(origin, target, duration > 0 ? elapsed / duration : 1));
    co_await NextFrame();
  }
  SetIsMoving(false);
}

}  // namespace PipMeld
