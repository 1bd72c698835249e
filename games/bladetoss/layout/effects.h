#pragma once

#include "engine/effects/particles.h"

namespace BladeToss {

// Templates of the bursts. Each waits to be played.
engine::Particles& WoodChips(engine::Object& object);
engine::Particles& CoinGlitter(engine::Object& object);
engine::Particles& BossBlast(engine::Object& object);
engine::Particles& UnlockStars(engine::Object& object);

// Where steel meets steel.
void PlaySparks(engine::Vec2 point);

}  // namespace BladeToss
