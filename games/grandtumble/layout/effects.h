#pragma once

#include "engine/effects/particles.h"

namespace GrandTumble::layout {

// A ring of sparkles in its object's x-y plane.
engine::ParticleStyle SparkleRing(engine::Color color, int count, float speed);
engine::ParticleStyle Flames(float rate, float size);
engine::ParticleStyle Aura();
engine::ParticleStyle Dust();

}  // namespace GrandTumble::layout
