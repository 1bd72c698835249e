#pragma once

#include "engine/effects/particles.h"

namespace TapTower::layout {

// These wait to be played.
engine::ParticleStyle Splash();
engine::ParticleStyle Crumbs();
engine::ParticleStyle Flames();
engine::ParticleStyle Sprinkles();

// Of a ball that shatters.
engine::ParticleStyle Burst(engine::Color shell);

}  // namespace TapTower::layout
