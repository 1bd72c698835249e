/*
 * Carries out a turn as coroutines that the queue awaits one by one. Input fills a selection, and
 * merging scores it, pops its dice and empties it. The falling step then closes the gaps in each
 * column, and the filling step spawns dice in the cells still empty. The later steps find dice by
 * probing cell positions, so they depend on the earlier movement having ended.
 */
#include "games/pipmeld/turn/operations.h"

#include "games/pipmeld/board/dice_level.h"
#include "games/pipmeld/board/dice_movement.h"
#include "games/pipmeld/game_events.h"
#include "games/pipmeld/run/score.h"

namespace PipMeld {

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kPopSeconds = 0.2f;
constexpr float kRefillSeconds = 0.25f;

void Play(SFXEventType sound) { GameEvents<SFXEventType>::Trigger(sound); }

Wait WaitForTileMovement(Handle<IGameBoard> board) {
  return Until([movement = GameBoardMovement{board}] { return !movement.IsAnyGameTileMoving(); });
}

}  // namespace

Routine OperationQueue::Execute() {
  for (const auto& operation : queue) co_await operation->Execute();
}

ProcessInput::ProcessInput(const IGameGrid& grid, ISelection& selection)
    : mouseInput{Camera::Main()}, selectionHandler(std::make_unique<SelectionHandler>(grid, selection)) {}

Routine ProcessInput::Execute() {
  // Ends at once if nothing is held on entry, so the press must already have happened.
  while (mouseInput.IsLeftButtonDown()) {
    if (Tile tile; mouseInput.TryGetHitObject(tile)) selectionHandler->HandleSelection(tile);
    co_await NextFrame();
  }
}

MergeSelection::MergeSelection(GameBoard& board, LineSelection& chosen)
    : gameBoard(board), selection(chosen), selectionValidator(std::make_unique<SelectionValidator>(chosen)) {}

Routine MergeSelection::Execute() {
  // Too short a selection is dropped without score or sound.
  if (!selectionValidator->IsValid()) {
    selection.Clear();
    co_return;
  }

  const Tile last = selection.GetLast();
  selection.ClearLine();
  Play(SFXEventType::Merge);
  for (const Tile& tile : selection.Selected) {
    const auto mover = tile.As<ICanMoveTo>();
    if (mover && tile != last) mover->MoveTo(last->Owner().Position(), kSlideSeconds);
  }
  // Priced before LevelUp, which raises the last die and takes it out of the selection. Three dice
  // of CurrentLevel 1 pay 3 * 2 = 6, while afterwards only two would be counted.
  Score::Add(ScoreRevenue{selection}.GetValue());
  co_await WaitForTileMovement(gameBoard);

  // Must come before the pops, since removing the last die from the selection is what spares it.
  LevelUp(last);
  Play(SFXEventType::Pop);
  for (const Tile& tile : selection.Selected) tile->Pop();
  selection.Clear();
  co_await Seconds(kPopSeconds);
}

// A die at the top level stays in the selection, and so pops with the rest.
void MergeSelection::LevelUp(Tile last) {
  const auto level = last.As<ICanLevelUp>();
  if (!level) return;
  if (level->HasMaxLevel()) return Play(SFXEventType::MergedSix);

  level->LevelUp();
  GameStats::MaxReachedLevel = std::max(GameStats::MaxReachedLevel, level->CurrentLevel());
  // This also redraws the line through the remaining dice, but Execute clears it again before it
  // next suspends.
  selection.Remove(last);
}

Routine ProcessVerticalMovement::Execute() {
  PushGameTilesDown();
  co_await WaitForTileMovement(gameBoard);
}

void ProcessVerticalMovement::PushGameTilesDown() {
  // Dice left from the previous turn would otherwise be taken for dice on the move, and their
  // cells for holes.
  processedGameTiles.clear();
  for (int x = 0; x < gameBoard->Width(); ++x) {
    // Works upwards, so each hole takes the nearest die above. With dice in rows 1 and 3, row 0
    // takes the first. Row 1 then counts as empty, though its die has not left yet, and takes the
    // second. Row 2 finds nothing above and ends the column.
    for (int y = 0; y < gameBoard->Height(); ++y) {
      if (StayingAt(x, y)) continue;
      const Tile above = NextAbove(x, y);
      if (!above) break;
      processedGameTiles.push_back(above);
      if (const auto mover = above.As<ICanMoveTo>()) mover->MoveTo(gameBoard->GetPosition(x, y));
    }
  }
}

Tile ProcessVerticalMovement::StayingAt(int x, int y) const {
  const Tile tile = GameTileRaycast{gameBoard->GetPosition(x, y)}.Perform();
  return !tile || tile->IsDestroyed() || std::ranges::count(processedGameTiles, tile) > 0 ? nullptr : tile;
}

Tile ProcessVerticalMovement::NextAbove(int x, int y) const {
  for (int row = y + 1; row < gameBoard->Height(); ++row) {
    if (const Tile tile = StayingAt(x, row)) return tile;
  }
  return nullptr;
}

Routine FillEmptyCells::Execute() {
  std::vector<Vec3> empty = grid->AllPositions();
  // A cell is kept for spawning only if the probe finds no die there.
  std::erase_if(empty, [](Vec3 position) { return static_cast<bool>(GameTileRaycast{position}.Perform()); });
  for (const Vec3 position : empty) gameTileFactory->Spawn(position);
  co_await Seconds(kRefillSeconds);
}

}  // namespace PipMeld
