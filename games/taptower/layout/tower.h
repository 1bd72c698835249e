#pragma once

#include "engine/animation/animator.h"
#include "games/taptower/tower/stack_generator.h"

namespace TapTower::layout {

// The turning rings, their pole and the cake at their foot. Only rings near the camera's rig are kept running.
StackGenerator& Tower(engine::Object& rig);

}  // namespace TapTower::layout
