#pragma once

#include "engine/ui/box.h"

namespace kits {

// Candy-coloured slips that burst from a point of a canvas and flutter down, each time their object is switched on.
engine::Object& Confetti(engine::Object& parent, const engine::Place& origin);

}  // namespace kits
