#pragma once

namespace SkidLane {

// The shop's own little world: its camera, the floor, and the row of skins.
void BuildShowroom();

}  // namespace SkidLane
