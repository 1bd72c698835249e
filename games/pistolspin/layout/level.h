#pragma once

namespace pistolspin {

// Gives Data the layers of the table, the height scale and the best-height marker.
void LoadLevel();

}  // namespace pistolspin
