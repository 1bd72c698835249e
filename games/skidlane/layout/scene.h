#pragma once

namespace SkidLane {

// The game's one scene, which is loaded again for every run.
void BuildScene();

}  // namespace SkidLane
