#pragma once

#include <vector>

#include "engine/frame/system.h"
#include "engine/ui/canvas.h"

namespace engine {

class Painter;

// A box on a canvas that is shown, with what it takes on from the objects above it.
struct ShownBox {
  Object* object = nullptr;
  Rect rect;  // in its own coordinates
  Rect clip;  // on the screen
  float alpha = 1;
  bool takesTouches = true;

  bool Contains(Vec2 screenPoint) const;
};

// All the canvases: lays them out, paints them, and knows what lies where. For the controls' own use.
class CanvasStack : public System {
 public:
  CanvasStack();

  void Add(Canvas& canvas);
  void LayOut();
  // In the order of drawing. Good until the next callback.
  std::vector<ShownBox> ShownBoxes();
  void Paint(Painter& painter);

  Rank Order() const override { return Rank::Controls; }
  void Settle() override { LayOut(); }

 private:
  std::vector<Canvas*> OutermostCanvases();

  std::vector<Handle<Canvas>> canvases_;
};

// The topmost object that takes a touch at that point. The favoured one counts as lying there wherever it is.
Object* TouchedAmong(const std::vector<ShownBox>& boxes, Vec2 point, const Object* favoured = nullptr);
// Lays the canvases out first.
Object* TouchedAt(Vec2 point, const Object* favoured = nullptr);

// Active, and under no disabled canvas.
bool IsShown(const Object& object);
// A canvas at or above the object covers the games.
bool CoversGames(const Object& object);
// A group at or above the object is not interactable, or a guard there is closed.
bool IsLocked(const Object& object);
// The overlap of two rectangles, which may be inside out if there is none.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace engine
