#pragma once

#include <string>

#include "engine/scene/object.h"
#include "hub/look/palette.h"

namespace kits {

// Pops a text such as "+3" up at a point of the screen, on a canvas. It rises, fades and removes itself.
void FloatText(engine::Object& canvas, engine::Vec2 screenPoint, std::string text,
               engine::Color color = hub::look::kGold, float size = 84);

}  // namespace kits
