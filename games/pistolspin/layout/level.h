#pragma once

namespace PistolSpin {

// Gives Data the layers of the table, the height scale and the best-height marker.
void LoadLevel();

}  // namespace PistolSpin
