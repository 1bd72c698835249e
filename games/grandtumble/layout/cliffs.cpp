/*
 * Late in every frame, rebuilds the list of grid cells that hold an active tile, then shows or
 * hides each tile's soil by whether a neighbour is missing on a side that the camera sees.
 * Starting afresh copes with tiles that come and go.
 */
#include "games/grandtumble/layout/cliffs.h"

#include <algorithm>

#include "games/grandtumble/layout/meshes.h"

namespace GrandTumble::layout {

using namespace engine;

namespace {

std::pair<int, int> CellOf(const Object& tile) {
  const Vec3 place = tile.Position();
  return {RoundToInt(place.x), RoundToInt(place.z)};
}

}  // namespace

void Cliffs::OnLateFrame() {
  GatherTiles();
  for (Object* tile : tiles_) {
    const bool exposed = IsExposed(*tile);
    Object& soil = *tile->ChildList().front();
    // The soil's own switch records the last result, so a tile is touched only when that changes.
    if (soil.IsSwitchedOn() == exposed) continue;
    soil.SetActive(exposed);
    tile->Get<Model>()->mesh = exposed ? AllMeshes().turf : AllMeshes().turfTop;
  }
}

void Cliffs::GatherTiles() {
  tiles_.clear();
  cells_.clear();
  const Board& board = *Get<Board>();
  for (const Board::Pool* packs : {&board.listDarkGroundPack, &board.listLightGroundPack}) {
    for (const Handle<Object>& pack : *packs) {
      for (Object* tile : pack->ChildList()) {
        if (!tile->IsActive()) continue;
        tiles_.push_back(tile);
        cells_.push_back(CellOf(*tile));
      }
    }
  }
  std::ranges::sort(cells_);
}

// The camera sees the sides towards -x and -z.
bool Cliffs::IsExposed(const Object& tile) const {
  const auto [x, z] = CellOf(tile);
  // The tile at (3, 5) goes without sides only if (2, 5) and (3, 4) are both filled.
  return !std::ranges::binary_search(cells_, Cell{x - 1, z}) || !std::ranges::binary_search(cells_, Cell{x, z - 1});
}

}  // namespace GrandTumble::layout
