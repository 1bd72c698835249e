#pragma once

namespace PistolSpin {

// The game's one scene: the main menu, over the world in which the run will be played.
void BuildScene();

}  // namespace PistolSpin
