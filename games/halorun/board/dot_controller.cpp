/*
 * Keeps a snapshot of the rings on a dot, which Has and the match rules read; it is stale until
 * CheckRing runs again.
 */
#include "games/halorun/board/dot_controller.h"

namespace HaloRun {

void DotController::CheckRing() {
  const Rings rings = RingsOn(Owner());
  const auto holds = [&](RingType type) {
    return std::ranges::any_of(rings, [type](const auto& ring) { return ring->ringType == type; });
  };
  const auto matchesFirst = [&](const auto& ring) { return ring->colorIndex == rings.front()->colorIndex; };

  hasBigRing = holds(RingType::BIG_RING);
  hasNormalRing = holds(RingType::NORMAL_RING);
  hasSmallRing = holds(RingType::SMALL_RING);
  isEmptyRing = rings.empty();
  isFullRing = rings.size() == 3;
  // The full test matters: all_of is true of an empty range, so an empty dot would otherwise count
  // as one colour.
  isSameColor = isFullRing && std::ranges::all_of(rings, matchesFirst);
}

bool DotController::Has(RingType type) const {
  if (type == RingType::BIG_RING) return hasBigRing;
  return type == RingType::NORMAL_RING ? hasNormalRing : hasSmallRing;
}

}  // namespace HaloRun
