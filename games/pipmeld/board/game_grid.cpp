/*
 * Places the cells of a grid in the world, working from a corner derived from the owner's
 * position.
 */
#include "games/pipmeld/board/game_grid.h"

namespace PipMeld {

using engine::Vec3;

std::vector<Vec3> IGameGrid::AllPositions() const {
  std::vector<Vec3> positions;
  for (int x = 0; x < Width(); ++x) {
    for (int y = 0; y < Height(); ++y) positions.push_back(GetPosition(x, y));
  }
  return positions;
}

Vec3 GameGrid::BottomLeftCorner() const { return Owner().Position() - Vec3(width, height, 0) * cellSize * 0.5f; }

// Five cells of size 1 around x = 0 start at -2.5, so column 0 is centred on -2.
Vec3 GameGrid::GetPosition(int x, int y) const { return BottomLeftCorner() + Vec3(x, y, 0) * cellSize + cellSize / 2; }

}  // namespace PipMeld
