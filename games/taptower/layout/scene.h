#pragma once

#include "engine/scene/spawn.h"

namespace TapTower::layout {

// The game's one scene, with a ball that is moved in the given way.
void BuildScene(const engine::Template<>& ballDrive);

}  // namespace TapTower::layout
