/*
 * Turns the first touch into the dragging of a tray piece. A touch that begins picks a piece up,
 * its moves drag the piece and refresh the preview, and its end either drops the piece on the
 * board or sends it back. The piece in hand is draggedBlock, and lastPos remembers the previewed
 * cell so that work is done only when it changes. Fits is the gate to both preview and drop, which
 * index the board without further checks.
 */
#include "games/boundlesstilegrid/board/input_manager.h"

#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "games/boundlesstilegrid/audio_manager.h"
#include "games/boundlesstilegrid/board/board_manager.h"
#include "games/boundlesstilegrid/game_manager.h"

namespace BoundlessTileGrid {

using namespace engine;

namespace {

constexpr float kReach = 15;
constexpr float kDraggedZ = -2;
constexpr float kDroppedZ = -1;
constexpr float kDraggedAlpha = 0.66f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kSnapSeconds = 0.08f;
constexpr float kReturnSeconds = 0.25f;
constexpr float kUnhighlightSeconds = 0.2f;

Vec2 ToWorld(Vec2 touch) { return Camera::Main()->ScreenToWorld(touch); }

}  // namespace

void InputManager::OnFrame() {
  const bool stopped = GameManager::ins->paused || GameManager::ins->gameOver;
  // A pause, the end of the run or a turn of the screen since the pick-up sends the piece back.
  // Without a piece in hand this does nothing, so it may run every frame.
  if (stopped || screenOrientation != GameScaler::Orientation()) ResetBlock();
  if (stopped || input::Touches().empty()) return;

  const Touch& touch = input::Touches().front();
  if (touch.phase == TouchPhase::Began) return PickUp(touch.position);
  if (!draggedBlock) return;
  if (touch.phase == TouchPhase::Moved) {
    Drag(touch.position);
  } else if (touch.phase == TouchPhase::Ended && Fits()) {
    Drop();
  } else if (touch.IsOver()) {
    ResetBlock();
  }
}

void InputManager::OnPause(bool paused) {
  if (paused) ResetBlock();
}

void InputManager::PickUp(Vec2 touch) {
  ResetBlock();
  const Hit hit = physics3d::CastRay(Camera::Main()->RayThrough(touch), kReach);
  if (!hit || !hit.collider->HasTag(Block::kTag)) return;
  const Handle<Block> piece = hit.collider->Get<Block>();
  // Pieces that fit nowhere, or are still sliding, cannot be taken.
  if (!piece->movable || piece->IsMoving()) return;

  screenOrientation = GameScaler::Orientation();
  draggedBlock = piece;
  piece->Scale(true, kScaleSeconds);
  piece->ChangeColor(piece->defaultColor.WithAlpha(kDraggedAlpha));
  // Keeps the grip: a touch at (5, 3) on a piece at (4.5, 2) stores (0.5, 1), and a drag to (6, 3)
  // then puts the piece at (5.5, 2).
  startPos = {ToWorld(touch) - piece->Owner().Position2D(), 0};
}

bool InputManager::Fits() const {
  const Vec2 first = draggedBlock->FirstPosition();
  // Tested on the raw position and before the cell is used. Conversion to a cell truncates towards
  // zero, so -0.9 would also give column 0, and IsEmpty does not check its indices.
  if (!IsInRange(first, first + draggedBlock->size - 1.f)) return false;
  const Cell cell = draggedBlock->GetFirstCoords();
  return IsEmpty(*draggedBlock, cell.x, cell.y);
}

void InputManager::Drag(Vec2 touch) {
  draggedBlock->Owner().SetPosition({ToWorld(touch) - Vec2(startPos), kDraggedZ});
  const Cell cell = Fits() ? draggedBlock->GetFirstCoords() : kNoCell;
  if (cell == lastPos) return;

  // Has to precede the new preview, whose colours it would otherwise fade back.
  RemoveAllHighlights();
  lastPos = cell;
  if (cell == kNoCell) return;
  BoardManager& board = *BoardManager::ins;
  board.HighlightBlocks();
  for (const Block::Square& square : draggedBlock->Squares()) {
    const Cell under = cell + square.offset;
    highlightedTiles.emplace_back(board.boardTiles[under.x][under.y])->color = board.highlightColor;
  }
}

// The tiles pass to the board's grid but remain children of the piece, which stays behind as a
// disabled holder.
void InputManager::Drop() {
  Block& piece = *draggedBlock;
  BoardManager& board = *BoardManager::ins;
  const Cell first = piece.GetFirstCoords();
  // Set before CheckBoard, because a clear shows its points at this position.
  lastPosition = BlockPosition(piece.FirstPosition(), piece.size);
  piece.Move(kSnapSeconds, lastPosition);
  piece.ChangeColor(piece.defaultColor);
  piece.Get<Collider3D>()->SetEnabled(false);
  piece.SetEnabled(false);
  for (const auto& [offset, tile] : piece.Squares()) board.boardBlocks[first.x + offset.x][first.y + offset.y] = tile;

  AudioManager::ins->PlayBlockSound();
  // The tray is refilled before the board is checked, so that the test for remaining moves
  // includes the new piece.
  board.MoveBlocks(piece.posIndex);
  board.CheckBoard(false);
  ResetDraggedBlock();
}

void InputManager::ResetBlock() {
  if (!draggedBlock) return;
  MoveDraggedBlock();
  ResetDraggedBlock();
}

void InputManager::MoveDraggedBlock() {
  draggedBlock->Scale(false, kScaleSeconds);
  draggedBlock->Move(kReturnSeconds, draggedBlock->basePosition);
  draggedBlock->ChangeColor(draggedBlock->defaultColor);
}

void InputManager::ResetDraggedBlock() {
  startPos = Vec3(0);
  draggedBlock = nullptr;
  lastPos = kNoCell;
  RemoveAllHighlights();
}

void InputManager::RemoveAllHighlights() {
  // Once the run is over the tiles are darkening, and a restore would undo that.
  if (!GameManager::ins->gameOver) BoardManager::ins->RestoreColors(kUnhighlightSeconds);
  for (const auto& cell : std::exchange(highlightedTiles, {})) cell->color = BoardManager::ins->boardColor;
}

bool InputManager::IsInRange(Vec2 o, Vec2 e) {
  // A hair short of the edge, so that no rounding on the way can reach a cell beyond it.
  constexpr float kEdge = BoardManager::BOARD_SIZE - 0.5f - 1e-4f;
  // -0.5 still rounds to cell 0 and is let in, whereas 9.5 would round to 10.
  return o.x >= -0.5f && o.y >= -0.5f && e.x < kEdge && e.y < kEdge;
}

bool InputManager::IsEmpty(const Block& b, int x, int y) { return BoardManager::ins->IsEmpty(b, x, y); }

// A first cell at (2.3, 4.6) snaps to (2, 5), and a size of (2, 1) puts the origin at (3, 5.5),
// half the size further on.
Vec3 InputManager::BlockPosition(Vec2 o, Vec2 s) { return {glm::trunc(o + 0.5f) + s / 2.f, kDroppedZ}; }

}  // namespace BoundlessTileGrid
