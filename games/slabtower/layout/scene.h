#pragma once

namespace SlabTower::layout {

// The game's only scene, which is loaded again for every run.
void BuildScene();

}  // namespace SlabTower::layout
