/*
 * Spawns tiles through the factory and tells whether any tile on the board is still moving. The
 * board keeps no list of its own here: GameTiles hands out the one held by GameTileManager's
 * instance.
 */
#include "games/pipmeld/board/game_board.h"

#include "games/pipmeld/board/dice_movement.h"
#include "games/pipmeld/board/game_tile_manager.h"

namespace PipMeld {

using engine::Vec3;

const std::vector<Tile>& GameBoard::GameTiles() const { return GameTileManager::Instance()->GameTiles; }

GameTile& GameBoard::Spawn(const TileTemplate& tileTemplate, Vec3 position) {
  return ApplyCellScale(gameTileFactory->Spawn(tileTemplate, position));
}

GameTile& GameBoard::Spawn(Vec3 position) { return ApplyCellScale(gameTileFactory->Spawn(position)); }

GameTile& GameBoard::ApplyCellScale(GameTile& tile) const {
  // Replaces the scale that the tile was spawned with.
  tile.Owner().SetLocalScale(cellSize);
  return tile;
}

bool GameBoardMovement::IsAnyGameTileMoving() const { return std::ranges::any_of(gameBoard->GameTiles(), IsMoving); }

bool GameBoardMovement::IsMoving(Tile tile) {
  // A tile that lacks ICanMoveTo counts as standing still.
  const auto mover = tile.As<ICanMoveTo>();
  return mover && mover->IsMoving();
}

void DefaultGameBoardSpawner::Spawn() {
  for (const Vec3 position : grid->AllPositions()) gameTileFactory->Spawn(position);
}

}  // namespace PipMeld
