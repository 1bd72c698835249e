#pragma once

namespace SkidLane {

// The land under the track, and the grandstands at its start.
void BuildScenery();

}  // namespace SkidLane
