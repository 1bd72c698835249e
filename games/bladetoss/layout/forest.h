#pragma once

namespace bladetoss {

// The camera, and the forest at dusk that both scenes are set in.
void NewForest();

}  // namespace bladetoss
