#pragma once

#include "engine/effects/particles.h"
#include "engine/scene/spawn.h"

namespace XenoVolley::layout {

engine::Template<engine::Particles> Sparks(engine::Color color);
// Of a ship of that size and colour.
void Explosion(engine::Vec3 position, float size, engine::Color color);
void Exhaust(engine::Object& ship, float size);
// Where a power-up was taken.
void Shimmer(engine::Vec3 position);

}  // namespace XenoVolley::layout
