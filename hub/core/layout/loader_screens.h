#pragma once

namespace hub {

// The scene loader, with its header bar and its loading screen.
void BuildSceneLoader();

}  // namespace hub
