#pragma once

#include "games/pipmeld/board/game_grid.h"
#include "games/pipmeld/turn/selection.h"

namespace PipMeld {

struct GameRules {
  // The smallest selection that merges, and so the smallest group that keeps the run alive.
  static constexpr int MinSelectionSize = 3;
};

// Whether a drag may go from one die to another.
class IConnectionValidator {
 public:
  virtual ~IConnectionValidator() = default;
  virtual bool IsValid(Tile first, Tile second) const = 0;
};

class LevelValidator : public IConnectionValidator {
 public:
  bool IsValid(Tile first, Tile second) const override;
};

// Sides and corners both touch.
class GridDistanceValidator : public IConnectionValidator {
 public:
  explicit GridDistanceValidator(const IGameGrid& grid) : maxDistance(grid.Diagonal()) {}

  bool IsValid(Tile first, Tile second) const override;

 private:
  float maxDistance;
};

class IValidator {
 public:
  virtual ~IValidator() = default;
  virtual bool IsValid() const = 0;
};

class SelectionValidator : public IValidator {
 public:
  explicit SelectionValidator(const ISelection& chosen) : selection(chosen) {}

  bool IsValid() const override { return selection.Count() >= GameRules::MinSelectionSize; }

 private:
  const ISelection& selection;
};

}  // namespace PipMeld
