#pragma once

#include "games/grandtumble/menus/ui_manager.h"

namespace GrandTumble::layout {

// Everything that is drawn over the meadow.
UIManager& Screens();

}  // namespace GrandTumble::layout
