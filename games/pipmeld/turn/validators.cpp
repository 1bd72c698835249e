/*
 * Checks whether two dice may be linked, by equal level and by distance.
 */
#include "games/pipmeld/turn/validators.h"

#include "games/pipmeld/board/dice_level.h"

namespace PipMeld {

bool LevelValidator::IsValid(Tile first, Tile second) const {
  const auto one = first.As<ICanLevelUp>();
  const auto other = second.As<ICanLevelUp>();
  // A die without a level never connects.
  return one && other && one->CurrentLevel() == other->CurrentLevel();
}

bool GridDistanceValidator::IsValid(Tile first, Tile second) const {
  constexpr float kRounding = 1e-6f;
  const float distance = glm::distance(first->Owner().Position2D(), second->Owner().Position2D());
  // The tolerance grows with the distance, so float rounding does not reject a diagonal neighbour
  // lying exactly at the limit.
  return distance - maxDistance < kRounding * distance;
}

}  // namespace PipMeld
