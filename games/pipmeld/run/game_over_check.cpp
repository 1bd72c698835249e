#include "games/pipmeld/run/game_over_check.h"

namespace PipMeld {

using namespace engine;

int SelectableCounter::Count(Tile tile) const {
  Selection list;
  if (tile && !tile->IsDestroyed()) AddToSelection(list, tile);
  return list.Count();
}

// The collider is off meanwhile, so that a ray does not stop in the die that it starts from.
void SelectableCounter::AddToSelection(Selection& list, Tile tile) const {
  if (list.Contains(tile)) return;
  list.Add(tile);
  tile->DisableCollider();
  for (const Vec2 direction : directions) TrySelect(list, tile, direction);
  tile->EnableCollider();
}

void SelectableCounter::TrySelect(Selection& list, Tile tile, Vec2 direction) const {
  const Tile neighbour = GameTileRaycast{tile->Owner().Position2D(), direction, grid->Diagonal()}.Perform();
  if (neighbour && connectionValidator.IsValid(tile, neighbour)) AddToSelection(list, neighbour);
}

bool DefaultGameOverCheck::IsGameOver() const {
  return std::ranges::none_of(grid->AllPositions(), [this](Vec3 position) {
    return selectableCounter.Count(GameTileRaycast{position}.Perform()) >= GameRules::MinSelectionSize;
  });
}

}  // namespace PipMeld
