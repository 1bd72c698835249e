#pragma once

#include <array>

#include "engine/scene/spawn.h"
#include "games/boundlesstilegrid/board/block.h"
#include "games/boundlesstilegrid/manager.h"

namespace BoundlessTileGrid {

// The board and the tray under it.
class BoardManager : public Manager<BoardManager> {
 public:
  static constexpr int BOARD_SIZE = 10;
  static constexpr int BLOCKS_AMOUNT = 3;
  static constexpr int BLOCK_PREFABS_AMOUNT = 18;

  // Indexed [x][y].
  template <class T>
  using Grid = std::array<std::array<engine::Handle<T>, BOARD_SIZE>, BOARD_SIZE>;

  engine::Template<engine::Sprite> boardTilePrefab;
  engine::Template<BlockTile> blockTilePrefab;
  std::array<engine::Template<Block>, BLOCK_PREFABS_AMOUNT> blockPrefabs;
  engine::Handle<engine::Object> gameTransform;
  engine::Handle<engine::Object> boardTransform;
  engine::Color boardColor;
  engine::Color highlightColor;

  engine::Vec3 boardTileScale{1};
  engine::Vec3 scaledBlockTileScale{1};
  Grid<engine::Sprite> boardTiles;
  Grid<BlockTile> boardBlocks;  // the state of the board: an empty entry is a free cell
  std::array<engine::Handle<Block>, BLOCKS_AMOUNT> blocks;

  // The index of a template, at random.
  static int DrawBlock();

  void CreateBoard();
  Block& SpawnBlock(int i, int x);
  BlockTile& SpawnBlockTile(int x, int y);
  int GetEmptyFieldsAmount() const;
  // Fades every tile of the board back to its own colour.
  void RestoreColors(float seconds);
  // Closes the gap in slot i, and draws a new piece.
  void MoveBlocks(int i);

  void CheckBoard(bool onAwake);
  void CheckSpace(bool onAwake);
  bool CheckBlock(int i) const;
  bool IsEmpty(const Block& b, int x, int y) const;

  // With h, these preview the dragged piece's drop; without, they hand a full line over to be cleared.
  void CheckVLine(int x, bool h) { CheckLine(x, true, h); }
  void CheckHLine(int y, bool h) { CheckLine(y, false, h); }
  void HighlightBlocks();

 private:
  void OnWake() override;
  void CheckLine(int index, bool isColumn, bool preview);
};

// A row or a column, whose cells run left to right or top to bottom.
struct BoardLine {
  int index;
  bool isColumn;

  Cell At(int step) const { return isColumn ? Cell(index, BoardManager::BOARD_SIZE - 1 - step) : Cell(step, index); }
};

}  // namespace BoundlessTileGrid
