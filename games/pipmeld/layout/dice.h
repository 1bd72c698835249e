#pragma once

#include "games/pipmeld/run/game_mode.h"

namespace PipMeld::layout {

TileTemplate DieTemplate(engine::Handle<DefaultGameMode> mode);
// The title's dice: all six in an arch, over a chain of three that shows the rule.
void Showcase();

}  // namespace PipMeld::layout
