#pragma once

#include <vector>

#include "games/grandtumble/board/board.h"

namespace GrandTumble::layout {

// Gives sides only to the tiles whose sides can be seen: those along the band's edges and behind its holes. The rest
// would cost more to draw than the meadow that hides them. A tile's first child is its soil.
class Cliffs : public engine::Component {
  using Cell = std::pair<int, int>;

  void OnLateFrame() override;
  void GatherTiles();
  bool IsExposed(const engine::Object& tile) const;

  // Of this frame; the cells are sorted.
  std::vector<engine::Object*> tiles_;
  std::vector<Cell> cells_;
};

}  // namespace GrandTumble::layout
