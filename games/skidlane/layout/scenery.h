#pragma once

namespace skidlane {

// The land under the track, and the grandstands at its start.
void BuildScenery();

}  // namespace skidlane
