/*
 * Runs a play scene from the first dice to the game-over event. On waking, the mode builds its
 * selection, spawner, end check and turn steps from the handles set on it; the manager then awaits
 * start, run and end in that order.
 */
#include "games/pipmeld/run/game_mode.h"

#include "games/pipmeld/game_events.h"
#include "games/pipmeld/run/score.h"

namespace PipMeld {

using namespace engine;

void DefaultGameMode::OnWake() {
  selection = std::make_unique<LineSelection>(*lineRenderer);
  gameBoardSpawner = std::make_unique<DefaultGameBoardSpawner>(*gameBoard);
  gameOverCheck = std::make_unique<DefaultGameOverCheck>(gameBoard);

  operations.Clear();
  // The order makes the turn: the merge needs the finished selection, and cells are filled after
  // the dice above have fallen.
  operations.Add(std::make_unique<ProcessInput>(*gameBoard, *selection));
  operations.Add(std::make_unique<MergeSelection>(*gameBoard, *selection));
  operations.Add(std::make_unique<ProcessVerticalMovement>(*gameBoard));
  operations.Add(std::make_unique<FillEmptyCells>(*gameBoard));
}

Routine DefaultGameMode::StartGame() {
  // Taken before play, while the record cannot yet include this run.
  Highscore::AtRunStart = Highscore::Value();
  Score::Reset();
  GameStats::Reset();
  gameBoardSpawner->Spawn();
  co_await NextFrame();
}

Routine DefaultGameMode::RunGame() {
  constexpr float kSecondsToSeeTheEnd = 1;
  // Checked before the first input too, so an opening board without a group ends the run without a
  // turn.
  while (!IsGameOver()) {
    co_await WaitForInput();
    co_await operations.Execute();
  }
  co_await Seconds(kSecondsToSeeTheEnd);
}

Routine DefaultGameMode::EndGame() {
  GameEvents<UIEventType>::Trigger(UIEventType::GameOver);
  co_await NextFrame();
}

Routine GameManager::Run() {
  co_await gameMode->StartGame();
  co_await gameMode->RunGame();
  co_await gameMode->EndGame();
}

}  // namespace PipMeld
