/*
 * Turns a hit object's tag into the matching event, ignoring the two slice tags unless the player
 * is holding.
 */
#include "games/taptower/ball/interfaces.h"

#include "games/taptower/tower/tags.h"

namespace TapTower {

void IPlayerState::Examine(engine::Object& hit, bool isHeld) const {
  if (isHeld && hit.tag == tags::kGood) OnHitGoodStack(hit);
  if (isHeld && hit.tag == tags::kBad) OnHitBadStack(hit);
  if (hit.tag == tags::kCheckpoint) OnHitCheckpoint(hit);
}

}  // namespace TapTower
