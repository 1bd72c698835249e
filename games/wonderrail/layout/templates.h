#pragma once

#include "games/wonderrail/settings.h"

namespace WonderRail::layout {

// The ball, a block, one of its parts, and a crystal.
PrefabsSettings Prefabs();

}  // namespace WonderRail::layout
