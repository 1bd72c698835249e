#pragma once

#include <vector>

#include "games/boundlesstilegrid/board/block.h"
#include "games/boundlesstilegrid/manager.h"
#include "games/boundlesstilegrid/screens/game_scaler.h"

namespace BoundlessTileGrid {

// Picks a piece up, previews where it would land, and drops it or sends it back.
class InputManager : public Manager<InputManager> {
 public:
  engine::Handle<Block> draggedBlock;
  engine::Vec3 lastPosition{0};  // where the last piece was dropped

  // Sends a dragged piece back to its slot.
  void ResetBlock();
  void MoveDraggedBlock();
  void ResetDraggedBlock();
  void RemoveAllHighlights();

  // Whether the points of a piece's first and last cells both round to cells of the board.
  static bool IsInRange(engine::Vec2 o, engine::Vec2 e);
  static bool IsEmpty(const Block& b, int x, int y);
  // Where the origin of a piece of size s lies when its first cell is the one under o.
  static engine::Vec3 BlockPosition(engine::Vec2 o, engine::Vec2 s);

 private:
  static constexpr Cell kNoCell{-1, -1};

  void OnFrame() override;
  void OnPause(bool paused) override;
  void PickUp(engine::Vec2 touch);
  void Drag(engine::Vec2 touch);
  void Drop();
  bool Fits() const;

  engine::Vec3 startPos{0};  // of the touch, from the piece
  Cell lastPos = kNoCell;
  std::vector<engine::Handle<engine::Sprite>> highlightedTiles;
  ScreenOrientation screenOrientation{0};
};

}  // namespace BoundlessTileGrid
