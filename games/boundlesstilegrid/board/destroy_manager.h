#pragma once

#include "games/boundlesstilegrid/board/board_manager.h"

namespace BoundlessTileGrid {

// Clears the full lines that the board on its object finds.
class DestroyManager : public engine::Component {
 public:
  // Raised for each tile as its wave reaches it.
  engine::Event<engine::Sprite&> tileCleared;

  int destroyedLines() const { return static_cast<int>(desLinesPos.size()); }

  void SetDestroy();
  void PrepareToDestroy(int i, bool v);
  engine::Routine DestroyAllBlocks();

 private:
  void OnWake() override { bm = Get<BoardManager>(); }

  std::vector<BoardLine> desLinesPos;
  BoardManager::Grid<BlockDestroyAnimation> blocksAnimations;
  engine::Handle<BoardManager> bm;
};

}  // namespace BoundlessTileGrid
