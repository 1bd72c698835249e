#pragma once

#include "engine/scene/object.h"

namespace SkidLane {

// The car on the starting grid, with its rope, effects and sounds.
engine::Object& BuildCar();

}  // namespace SkidLane
