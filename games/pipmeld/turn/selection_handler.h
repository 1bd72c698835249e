#pragma once

#include <memory>

#include "games/pipmeld/turn/validators.h"

namespace PipMeld {

class ISelectionHandler {
 public:
  virtual ~ISelectionHandler() = default;
  virtual void HandleSelection(Tile tile) = 0;
};

// What the die under the finger does to the selection: it joins, or it takes the last step back.
class SelectionHandler : public ISelectionHandler {
 public:
  SelectionHandler(const IGameGrid& grid, ISelection& chosen);

  void HandleSelection(Tile tile) override;

 private:
  bool IsConnectable(Tile first, Tile second) const;

  ISelection& selection;
  std::vector<std::unique_ptr<IConnectionValidator>> connectionValidators;
};

}  // namespace PipMeld
