/*
 * Creates tiles under one container object and registers each with the scene's manager, which must
 * already exist, before handing it out.
 */
#include "games/pipmeld/board/game_tile_factory.h"

#include "games/pipmeld/board/game_tile_manager.h"

namespace PipMeld {

GameTile& GameTileFactory::Spawn(const TileTemplate& tileTemplate, engine::Vec3 position) {
  GameTile& tile = engine::Spawn(tileTemplate, {gameTileContainer, position, engine::kNoRotation});
  GameTileManager::Instance()->Register(tile);
  return tile;
}

}  // namespace PipMeld
