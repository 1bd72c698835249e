#pragma once

namespace skidlane {

// The road builder, with the originals of all its pieces, and the start line.
void BuildRoad();

}  // namespace skidlane
