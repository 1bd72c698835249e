#pragma once

#include "games/pipmeld/board/game_grid.h"
#include "games/pipmeld/board/game_tile_factory.h"

namespace PipMeld {

class IGameBoard {
 public:
  virtual const std::vector<Tile>& GameTiles() const = 0;

 protected:
  ~IGameBoard() = default;
};

// The grid, its live dice, and the source of new ones at the size of a cell.
class GameBoard : public GameGrid, public IGameBoard, public IGameTileFactory {
 public:
  engine::Handle<AbstractGameTileFactory> gameTileFactory;

  const std::vector<Tile>& GameTiles() const override;
  GameTile& Spawn(const TileTemplate& tileTemplate, engine::Vec3 position) override;
  GameTile& Spawn(engine::Vec3 position) override;

 private:
  GameTile& ApplyCellScale(GameTile& tile) const;
};

struct GameBoardMovement {
  engine::Handle<IGameBoard> gameBoard;

  bool IsAnyGameTileMoving() const;
  static bool IsMoving(Tile tile);
};

class ISpawner {
 public:
  virtual ~ISpawner() = default;
  virtual void Spawn() = 0;
};

// Puts a new die in every cell.
class DefaultGameBoardSpawner : public ISpawner {
 public:
  explicit DefaultGameBoardSpawner(GameBoard& board) : grid(board), gameTileFactory(board) {}

  void Spawn() override;

 private:
  engine::Handle<IGameGrid> grid;
  engine::Handle<IGameTileFactory> gameTileFactory;
};

}  // namespace PipMeld
