#pragma once

#include "engine/ui/box.h"

namespace engine {

// Gives objects the positions that their boxes call for. For the controls' own use.
class Layout {
 public:
  // Everything at and under a canvas that is shown, arrangements included.
  static void PlaceTree(Object& canvas);
  // The boxes at and above an object.
  static void PlacePath(Object& object);

 private:
  static void PlaceTree(Object& object, Rect surroundings);
};

Rect WholeScreen();
// The upright rectangle on the screen around one in the object's coordinates.
Rect OnScreen(const Object& object, const Rect& local);

}  // namespace engine
