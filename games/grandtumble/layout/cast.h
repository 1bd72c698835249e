#pragma once

#include "games/grandtumble/managers/character.h"

namespace GrandTumble::layout {

inline constexpr float kBodySize = 0.8f;

// The twelve creatures, cheapest first. Each is a block centred on its origin, with its face towards +z.
std::vector<CharacterTemplate> Cast();

}  // namespace GrandTumble::layout
