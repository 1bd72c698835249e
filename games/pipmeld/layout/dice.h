#pragma once

#include "games/pipmeld/run/game_mode.h"

namespace PipMeld::layout {

TileTemplate DieTemplate(engine::Handle<DefaultGameMode> mode);
// The line of a drag: white with a dark edge, so that it shows on every die.
engine::Line& Cord(engine::Object& object);
// The title's dice: all six in an arch, over a chain of three that shows the rule.
void Showcase();

}  // namespace PipMeld::layout
