#pragma once

namespace PistolSpin {

// Gives Data the templates of what leaves a pistol.
void LoadShots();

}  // namespace PistolSpin
