/*
 * Handles a piece made of child tiles: its resting place in the tray, its colour and its tile
 * size. Waking reads both tile scales from BoardManager, whose instance has to be set by then.
 */
#include "games/boundlesstilegrid/board/block.h"

#include "engine/physics3d/physics3d.h"
#include "games/boundlesstilegrid/board/board_manager.h"
#include "games/boundlesstilegrid/screens/game_scaler.h"

namespace BoundlessTileGrid {

using namespace engine;

void Block::OnWake() {
  baseScale = BoardManager::ins->boardTileScale;
  scaledScale = BoardManager::ins->scaledBlockTileScale;
  ScaleTiles(scaledScale);
}

// A slot is as wide as a resting piece's collider, whatever size the piece has just now.
void Block::SetBasePosition(int i, bool cp) {
  const float width = GameScaler::SCALED_BLOCK_SCALE * std::get<shape3d::Box>(Get<Collider3D>()->Shape()).size.x;
  // With a width of 2, slot 0 is centred at 0.5 and slot 1 at 2.5, so the row starts at x = -0.5.
  basePosition = {width * (static_cast<float>(i) + 0.5f) - 0.5f, GameScaler::GetBlockY(), 0};
  if (cp) Owner().SetPosition(basePosition);
  posIndex = i;
}

std::vector<Block::Square> Block::Squares() const {
  std::vector<Square> squares;
  for (int i = 0; i < Owner().ChildCount(); ++i) {
    const Handle<Object> child = Owner().Child(i);
    // The index counts all children, so structure has to follow the child order, including
    // children that are not tiles.
    if (child->name == kTileName) squares.push_back({structure[i], child->Get<BlockTile>()});
  }
  return squares;
}

// The first tile speaks for the whole piece, which must have at least one.
Color Block::GetColor() const { return Squares().front().tile->Get<Sprite>()->color; }

void Block::ChangeColor(Color colour) {
  for (const Square& square : Squares()) square.tile->Get<Sprite>()->color = colour;
}

void Block::ScaleTiles(Vec3 s) {
  for (Object* child : Owner().ChildList()) child->SetLocalScale(s);
}

}  // namespace BoundlessTileGrid
