/*
 * Decides, for the die under the finger, whether the selection grows, shrinks by one or stays as
 * it is.
 */
#include "games/pipmeld/turn/selection_handler.h"

#include "games/pipmeld/game_events.h"

namespace PipMeld {

SelectionHandler::SelectionHandler(const IGameGrid& grid, ISelection& chosen) : selection(chosen) {
  connectionValidators.push_back(std::make_unique<LevelValidator>());
  connectionValidators.push_back(std::make_unique<GridDistanceValidator>(grid));
}

void SelectionHandler::HandleSelection(Tile tile) {
  if (!selection.Contains(tile) && (selection.IsEmpty() || IsConnectable(tile, selection.GetLast()))) {
    selection.Add(tile);
    // The first die joins silently, as there is no connection yet.
    if (selection.Count() > 1) GameEvents<SFXEventType>::Trigger(SFXEventType::Select);
  } else if (selection.Count() >= 2 && tile == selection.Get(selection.Count() - 2)) {
    // With A, B, C selected, touching B removes C. Touching A or resting on C does nothing.
    selection.Remove(selection.GetLast());
  }
}

bool SelectionHandler::IsConnectable(Tile first, Tile second) const {
  return std::ranges::all_of(connectionValidators, [&](const auto& check) { return check->IsValid(first, second); });
}

}  // namespace PipMeld
