#pragma once

namespace BladeToss {

// The camera, and the forest at dusk that both scenes are set in.
void NewForest();

}  // namespace BladeToss
