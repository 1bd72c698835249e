#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "games/boundlesstilegrid/board/animations.h"

namespace BoundlessTileGrid {

// Column and row, counted from the bottom left. A cell is centred on the world point of the same numbers.
using Cell = glm::ivec2;

// One square of a piece, and later of the board.
class BlockTile : public engine::Component {
 public:
  engine::Color defaultColor;

  void Fade(float d, engine::Color colour) { Get<BlockFadeAnimation>()->SetAnimation(d, colour); }
};

// A piece. Its first child sits on the lower-left cell of its bounding box, as a mere marker if that cell is empty.
class Block : public engine::Component {
 public:
  static constexpr std::string_view kTag = "Block";
  static constexpr std::string_view kTileName = "Block tile";

  int prefabIndex = 0;
  engine::Color defaultColor;
  engine::Vec2 size{1};
  std::vector<Cell> structure;  // each child's offset from the first

  bool movable = true;  // false while it fits nowhere
  int posIndex = 0;
  engine::Vec3 basePosition{0};
  engine::Vec3 baseScale{1};
  engine::Vec3 scaledScale{1};

  void SetBasePosition(int i, bool cp);
  void Move(float t, engine::Vec3 d) { Get<BlockMovingAnimation>()->SetAnimation(t, d); }
  void Scale(bool s, float t) { Get<BlockScaleAnimation>()->SetAnimation(s, t); }
  bool IsMoving() const { return Get<BlockMovingAnimation>()->IsEnabled(); }

  engine::Vec2 FirstPosition() const { return Owner().Child(0)->Position2D(); }
  Cell GetFirstCoords() const { return Cell(FirstPosition() + 0.5f); }
  engine::Color GetColor() const;
  void ChangeColor(engine::Color colour);
  void ScaleTiles(engine::Vec3 s);

  struct Square {
    Cell offset;
    engine::Handle<BlockTile> tile;
  };
  // Without the marker.
  std::vector<Square> Squares() const;

 private:
  void OnWake() override;
};

}  // namespace BoundlessTileGrid
