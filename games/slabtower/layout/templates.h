#pragma once

#include "games/slabtower/moving_cube.h"

namespace SlabTower::layout {

// A slab, with the templates of its flash, its word of praise and its cut piece.
MovingCube& Slab(engine::Object& object);

// The same, growing into view.
MovingCube& ArrivingSlab(engine::Object& object);

}  // namespace SlabTower::layout
