#pragma once

namespace SkidLane {

// The road builder, with the originals of all its pieces, and the start line.
void BuildRoad();

}  // namespace SkidLane
