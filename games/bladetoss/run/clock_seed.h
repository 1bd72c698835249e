#pragma once

#include "engine/core/random.h"
#include "engine/frame/time.h"

namespace BladeToss {

// Starts the games' random numbers afresh from the millisecond clock.
inline void SeedFromClock() {
  engine::Random() = engine::Dice(static_cast<std::uint64_t>(engine::time::Wall().unixMillis));
}

}  // namespace BladeToss
