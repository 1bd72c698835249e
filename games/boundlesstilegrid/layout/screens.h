#pragma once

#include "games/boundlesstilegrid/audio_manager.h"

namespace BoundlessTileGrid::layout {

bool AreEffectsOn();

// The menu, the settings, the score with its pause, and the game-over panel, with the two managers that run them.
void Screens(engine::Object& board, AudioManager& audio);

}  // namespace BoundlessTileGrid::layout
