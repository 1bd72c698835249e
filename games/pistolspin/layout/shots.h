#pragma once

namespace pistolspin {

// Gives Data the templates of what leaves a pistol.
void LoadShots();

}  // namespace pistolspin
