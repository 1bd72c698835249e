#pragma once

#include "games/wonderrail/ecs/container.h"

namespace WonderRail::layout {

// The title, playing and game-end panels.
void Panels(const Container& container);

}  // namespace WonderRail::layout
