#pragma once

#include <array>

#include "games/pipmeld/turn/validators.h"

namespace PipMeld {

// Measures a group of touching dice of one level.
class SelectableCounter {
 public:
  explicit SelectableCounter(engine::Handle<IGameGrid> cells) : grid(cells) {}

  int Count(Tile tile) const;

 private:
  static constexpr std::array<engine::Vec2, 8> directions{
      {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

  void AddToSelection(Selection& list, Tile tile) const;
  void TrySelect(Selection& list, Tile tile, engine::Vec2 direction) const;

  engine::Handle<IGameGrid> grid;
  LevelValidator connectionValidator;
};

class IGameOverCheck {
 public:
  virtual ~IGameOverCheck() = default;
  virtual bool IsGameOver() const = 0;
};

// The run is over when no group is large enough to merge.
class DefaultGameOverCheck : public IGameOverCheck {
 public:
  explicit DefaultGameOverCheck(engine::Handle<IGameGrid> cells) : grid(cells), selectableCounter(cells) {}

  bool IsGameOver() const override;

 private:
  engine::Handle<IGameGrid> grid;
  SelectableCounter selectableCounter;
};

}  // namespace PipMeld
