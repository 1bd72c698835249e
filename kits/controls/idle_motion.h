#pragma once

#include "engine/scene/object.h"

// Endless small motions in real time, for whatever waits on the player.
namespace kits {

// Swells by that share of its size and shrinks back. It owns the object's scale.
void Breathe(engine::Object& object, float amount = 0.05f, float period = 1.2f);

// Drifts a box by that offset and back. It owns the box's offset.
void Sway(engine::Object& box, engine::Vec2 reach, float period = 1.2f);

}  // namespace kits
