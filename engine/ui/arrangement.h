#pragma once

#include <vector>

#include "engine/ui/box.h"

namespace engine {

// Places the boxes of its object's active children while it is enabled, from the top left onwards.
class Arrangement : public Component {
 public:
  Vec2 spacing{0};
  Insets padding;
  Vec2 alignment = anchor::kCenter;  // of the children, where there is room to spare
  bool fitsContent = false;          // resizes its own box around them, along the way it grows

  // It happens by itself before each frame's touches and drawing; this is for reading the result at once.
  virtual void Arrange() = 0;

 protected:
  struct Item {
    Box* box;
    Vec2 size;
  };

  // Lines the children up along x (0) or y (1).
  void ArrangeInLine(int axis);
  std::vector<Box*> ChildBoxes() const;
  // Fits the box if it should, and gives the place of a block of that size in it.
  Rect MakeRoom(Vec2 blockSize, int growingAxis);
  static void Put(const Item& item, Vec2 corner, const Rect& surroundings);

 private:
  void OnStart() override { Arrange(); }

  static Item Measure(Box& box, int axis, const Rect& surroundings);
};

// Children keep their sizes, except that a text of width 0 in a row gets the width it asks for.
class Row : public Arrangement {
 public:
  void Arrange() override;
};

// Likewise, a text of height 0 in a column gets the height it asks for.
class Column : public Arrangement {
 public:
  void Arrange() override;
};

class Grid : public Arrangement {
 public:
  Vec2 cellSize{100};
  int columns = 2;

  void Arrange() override;
};

}  // namespace engine
