/*
 * Retires tiles and finds them again by casting rays at their colliders.
 */
#include "games/pipmeld/board/game_tile.h"

#include "engine/physics2d/physics2d.h"

namespace PipMeld {

void GameTile::Pop() {
  constexpr float kSecondsToLinger = 1;
  // The flag and the collider change before the event, so listeners meet a tile that already
  // counts as destroyed.
  destroyed_ = true;
  DisableCollider();
  OnTileDestroyed(*this);
  Owner().DestroyAfter(kSecondsToLinger);
}

Tile GameTileRaycast::Perform() const {
  const engine::Hit hit = engine::physics2d::CastRay(Position, Direction, MaxDistance);
  return hit ? hit.collider->Owner().GetInParents<GameTile>() : nullptr;
}

}  // namespace PipMeld
