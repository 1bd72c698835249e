#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

// What a player could read and press at this moment, for tools and tests.
namespace engine {

struct SeenText {
  std::string text;  // without its tags
  Rect rect;
};

struct SeenControl {
  std::string name;  // its object's
  Rect rect;
  Vec2 touchPoint{0};  // a point at which a touch reaches it
  Handle<Object> object;
};

// On the screen, on an enabled canvas, and not transparent or clipped away.
std::vector<SeenText> VisibleTexts();
// Usable controls and other press listeners on a canvas that nothing covers.
std::vector<SeenControl> ReachableControls();

}  // namespace engine
