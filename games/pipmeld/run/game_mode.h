#pragma once

#include <memory>

#include "games/pipmeld/run/game_over_check.h"
#include "games/pipmeld/turn/operations.h"

namespace PipMeld {

class GameMode : public engine::Component {
 public:
  virtual engine::Routine StartGame() = 0;
  virtual engine::Routine RunGame() = 0;
  virtual engine::Routine EndGame() = 0;
};

// Turn follows turn until no group of three is left.
class DefaultGameMode : public GameMode {
 public:
  engine::Handle<GameBoard> gameBoard;
  engine::Handle<SelectionLineRenderer> lineRenderer;

  engine::Routine StartGame() override;
  engine::Routine RunGame() override;
  engine::Routine EndGame() override;
  bool IsGameOver() const { return gameOverCheck->IsGameOver(); }

  const ISelection& CurrentSelection() const { return *selection; }

 private:
  void OnWake() override;

  std::unique_ptr<LineSelection> selection;
  std::unique_ptr<IGameOverCheck> gameOverCheck;
  std::unique_ptr<ISpawner> gameBoardSpawner;
  OperationQueue operations;
};

// Plays one run. The next one is a new load of the scene.
class GameManager : public engine::Component {
 public:
  engine::Handle<GameMode> gameMode;

 private:
  void OnStart() override { StartRoutine(Run()); }
  engine::Routine Run();
};

}  // namespace PipMeld
