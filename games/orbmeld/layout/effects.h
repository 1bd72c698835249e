#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace orbmeld::layout {

// The template of a ball's end: shards and a ring in the colour given to its particles. It removes itself.
void Burst(engine::Object& object);

// Marks a ball's arrival.
void Twinkle(engine::Vec3 position, engine::Color color);

// Keeps sparks about a coin.
void Glitter(engine::Object& coin);

// Floats the points of every ball that ends up that canvas, and gives explosions their fireworks.
void CelebrateScoring(engine::Object& canvas);

}  // namespace orbmeld::layout
