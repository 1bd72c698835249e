#pragma once

#include <memory>

#include "games/pipmeld/board/game_board.h"
#include "games/pipmeld/turn/mouse_input.h"
#include "games/pipmeld/turn/selection_handler.h"

// The four steps of a turn, and the queue that runs them.
namespace PipMeld {

class IOperation {
 public:
  virtual ~IOperation() = default;
  virtual engine::Routine Execute() = 0;
};

class OperationQueue {
 public:
  void Add(std::unique_ptr<IOperation> operation) { queue.push_back(std::move(operation)); }
  void Clear() { queue.clear(); }
  // Runs each to its end in turn, and keeps them all for the next time.
  engine::Routine Execute();

 private:
  std::vector<std::unique_ptr<IOperation>> queue;
};

// Follows the drag until the finger lifts.
class ProcessInput : public IOperation {
 public:
  ProcessInput(const IGameGrid& grid, ISelection& selection);

  engine::Routine Execute() override;

 private:
  MouseInput mouseInput;
  std::unique_ptr<ISelectionHandler> selectionHandler;
};

// Slides the selection into its last die, which rises a level while the others pop.
class MergeSelection : public IOperation {
 public:
  MergeSelection(GameBoard& board, LineSelection& chosen);

  engine::Routine Execute() override;

 private:
  void LevelUp(Tile last);

  engine::Handle<IGameBoard> gameBoard;
  LineSelection& selection;
  std::unique_ptr<IValidator> selectionValidator;
};

// Lets the dice fall into the holes below them.
class ProcessVerticalMovement : public IOperation {
 public:
  explicit ProcessVerticalMovement(GameBoard& board) : gameBoard(board) {}

  engine::Routine Execute() override;

 private:
  void PushGameTilesDown();
  // The die in a cell, unless it has been sent down already and just has not left yet.
  Tile StayingAt(int x, int y) const;
  Tile NextAbove(int x, int y) const;

  engine::Handle<GameBoard> gameBoard;
  std::vector<Tile> processedGameTiles;
};

class FillEmptyCells : public IOperation {
 public:
  explicit FillEmptyCells(GameBoard& board) : grid(board), gameTileFactory(board) {}

  engine::Routine Execute() override;

 private:
  engine::Handle<IGameGrid> grid;
  engine::Handle<IGameTileFactory> gameTileFactory;
};

}  // namespace PipMeld
