/*
 * Keeps the grid of placed tiles and the pieces waiting in the tray, and decides after a drop what
 * happens next. InputManager writes a dropped piece's tiles into boardBlocks, then has MoveBlocks
 * refill the tray, and then calls CheckBoard. Full lines go to DestroyManager, which frees their
 * cells and comes back to CheckSpace; with no full line, CheckSpace runs directly. CheckSpace
 * marks which pieces still fit and ends the run when none does. The fit tests index the grid
 * unchecked, so callers must keep pieces inside the board.
 */
#include "games/boundlesstilegrid/board/board_manager.h"

#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "games/boundlesstilegrid/board/destroy_manager.h"
#include "games/boundlesstilegrid/board/input_manager.h"
#include "games/boundlesstilegrid/game_manager.h"
#include "games/boundlesstilegrid/progress_manager.h"
#include "games/boundlesstilegrid/screens/game_scaler.h"

namespace BoundlessTileGrid {

using namespace engine;

namespace {

// Lies beyond the tray's slots 0 to 2, so that a newly drawn piece has somewhere to slide in from.
constexpr int kSlotOffScreen = 4;
constexpr float kSlideSeconds = 0.2f;
constexpr float kPreviewSeconds = 0.2f;
constexpr float kUnfitAlpha = 0.5f;

// With the piece's first cell at (3, 2), the cell (4, 2) has the offset (1, 0), and is covered if
// a square has that offset. A marker is not among the squares, so its cell does not count.
bool Covers(const Block& piece, Cell cell) {
  const Cell offset = cell - piece.GetFirstCoords();
  return std::ranges::count(piece.Squares(), offset, &Block::Square::offset) > 0;
}

}  // namespace

void BoardManager::OnWake() {
  Manager::OnWake();
  const float trayGap = GameScaler::ScreenToWorld(GameScaler::SCALED_BLOCK_TILE_DISTANCE);
  boardTileScale = Vec3(GameScaler::BLOCK_SIZE - GameScaler::ScreenToWorld(GameScaler::BOARD_TILE_DISTANCE));
  // The tray shows the whole piece shrunk, gap included, so the gap is divided by that scale
  // beforehand. At a scale of 0.5, a wanted gap of 0.1 is made 0.2 here.
  scaledBlockTileScale = Vec3(GameScaler::BLOCK_SIZE - trayGap / GameScaler::SCALED_BLOCK_SCALE);
  CreateBoard();
}

int BoardManager::DrawBlock() { return Random().Int(0, BLOCK_PREFABS_AMOUNT); }

void BoardManager::CreateBoard() {
  for (int y = 0; y < BOARD_SIZE; ++y) {
    for (int x = 0; x < BOARD_SIZE; ++x) {
      boardTiles[x][y] = Spawn(boardTilePrefab, {boardTransform, Vec3(x, y, 0)});
      boardTiles[x][y]->Owner().SetLocalScale(boardTileScale);
    }
  }
  // A slot with a saved piece is filled by the restore.
  for (int i = 0; i < BLOCKS_AMOUNT; ++i) {
    if (!prefs::Has(ProgressManager::GetSlotKey(i))) blocks[i] = SpawnBlock(i, DrawBlock());
  }
}

// Here i is the slot and x the index of the template. The piece is not entered in blocks; that is
// left to the caller.
Block& BoardManager::SpawnBlock(int i, int x) {
  Block& piece = Spawn(blockPrefabs[x], {.parent = gameTransform});
  piece.SetBasePosition(i, true);
  return piece;
}

BlockTile& BoardManager::SpawnBlockTile(int x, int y) {
  BlockTile& tile = Spawn(blockTilePrefab, {boardTransform, Vec3(x, y, -1)});
  tile.Owner().SetLocalScale(boardTileScale);
  boardBlocks[x][y] = tile;
  return tile;
}

int BoardManager::GetEmptyFieldsAmount() const {
  int free = 0;
  // A default handle equals an empty entry, so this counts the free cells of a column.
  for (const auto& column : boardBlocks) free += static_cast<int>(std::ranges::count(column, Handle<BlockTile>()));
  return free;
}

void BoardManager::RestoreColors(float seconds) {
  for (const auto& column : boardBlocks) {
    for (const auto& tile : column) {
      if (tile) tile->Fade(seconds, tile->defaultColor);
    }
  }
}

// For i = 1, slot 1 takes the piece of slot 2, and slot 2 gets a new one. Going upwards matters,
// as each slot is read before it is overwritten.
void BoardManager::MoveBlocks(int i) {
  for (int slot = i; slot < BLOCKS_AMOUNT; ++slot) {
    blocks[slot] = slot + 1 < BLOCKS_AMOUNT ? *blocks[slot + 1] : SpawnBlock(kSlotOffScreen, DrawBlock());
    // Only the base changes here; the piece stays where it is, so that Move has a distance to
    // cover.
    blocks[slot]->SetBasePosition(slot, false);
    blocks[slot]->Move(kSlideSeconds, blocks[slot]->basePosition);
  }
}

// Both directions are checked before anything is cleared, so a tile where a full row and a full
// column cross counts for both.
void BoardManager::CheckBoard(bool onAwake) {
  DestroyManager& clearer = *Get<DestroyManager>();
  clearer.SetDestroy();
  for (int x = 0; x < BOARD_SIZE; ++x) CheckVLine(x, false);
  for (int y = 0; y < BOARD_SIZE; ++y) CheckHLine(y, false);
  if (clearer.destroyedLines() > 0) {
    clearer.StartRoutine(clearer.DestroyAllBlocks());
  } else {
    // Runs only when nothing clears. Otherwise the test has to wait until the cells are freed,
    // since a piece may fit only then.
    CheckSpace(onAwake);
  }
}

void BoardManager::CheckLine(int index, bool isColumn, bool preview) {
  const Handle<Block> dragged = preview ? InputManager::ins->draggedBlock : nullptr;
  std::vector<Handle<BlockTile>> tiles;
  for (int step = 0; step < BOARD_SIZE; ++step) {
    const Cell cell = BoardLine{index, isColumn}.At(step);
    if (const auto& tile = boardBlocks[cell.x][cell.y]) {
      tiles.push_back(tile);
    } else if (!dragged || !Covers(*dragged, cell)) {
      return;
    }
  }
  if (!preview) return Get<DestroyManager>()->PrepareToDestroy(index, isColumn);
  for (const auto& tile : tiles) tile->Fade(kPreviewSeconds, dragged->defaultColor);
}

// Only lines that the piece touches can become full. A piece of 2 by 3 at (4, 5) checks columns 4
// and 5 and rows 5 to 7. The piece must fit where it is, or the indices would leave the grid.
void BoardManager::HighlightBlocks() {
  const Block& dragged = *InputManager::ins->draggedBlock;
  const Cell first = dragged.GetFirstCoords();
  const Cell end = first + Cell(dragged.size);
  for (int x = first.x; x < end.x; ++x) CheckVLine(x, true);
  for (int y = first.y; y < end.y; ++y) CheckHLine(y, true);
}

void BoardManager::CheckSpace(bool onAwake) {
  bool anyFits = false;
  // The loop does not stop at the first fit, because every piece needs its own flag and alpha
  // brought up to date.
  for (int i = 0; i < BLOCKS_AMOUNT; ++i) {
    Block& piece = *blocks[i];
    piece.movable = CheckBlock(i);
    piece.ChangeColor(piece.GetColor().WithAlpha(piece.movable ? 1 : kUnfitAlpha));
    anyFits |= piece.movable;
  }
  if (anyFits) return;

  GameManager& game = *GameManager::ins;
  if (onAwake) {
    game.RestartGame();
  } else {
    game.StartRoutine(game.WaitForFade());
  }
}

bool BoardManager::CheckBlock(int i) const {
  // The last corner that keeps the piece inside: a width of 3 gives 7, and its squares then reach
  // column 9.
  const Cell last = BOARD_SIZE - Cell(blocks[i]->size);
  for (int y = 0; y <= last.y; ++y) {
    for (int x = 0; x <= last.x; ++x) {
      if (IsEmpty(*blocks[i], x, y)) return true;
    }
  }
  return false;
}

// The cell (x, y) is where the lower-left corner of the bounding box goes. A corner without a
// square may lie on a tile.
bool BoardManager::IsEmpty(const Block& b, int x, int y) const {
  return std::ranges::none_of(b.Squares(), [&](const Block::Square& square) {
    return static_cast<bool>(boardBlocks[x + square.offset.x][y + square.offset.y]);
  });
}

}  // namespace BoundlessTileGrid
