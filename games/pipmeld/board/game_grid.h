#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace PipMeld {

class IGameGrid {
 public:
  virtual engine::Vec3 BottomLeftCorner() const = 0;
  virtual float CellSize() const = 0;
  virtual int Height() const = 0;
  virtual int Width() const = 0;
  // The centre of a cell, counted from the left and from the bottom.
  virtual engine::Vec3 GetPosition(int x, int y) const = 0;

  // Column by column, bottom row first.
  std::vector<engine::Vec3> AllPositions() const;
  // From a cell's centre to that of a corner neighbour.
  float Diagonal() const { return std::sqrt(2 * CellSize() * CellSize()); }

 protected:
  ~IGameGrid() = default;
};

// Square cells, centred on the object.
class GameGrid : public engine::Component, public IGameGrid {
 public:
  int width = 0;
  int height = 0;
  float cellSize = 1;

  engine::Vec3 BottomLeftCorner() const override;
  float CellSize() const override { return cellSize; }
  int Height() const override { return height; }
  int Width() const override { return width; }
  engine::Vec3 GetPosition(int x, int y) const override;
};

}  // namespace PipMeld
