/*
 * Gives the hub the game's name and its one scene builder.
 */
#include "games/wonderrail/entry.h"

#include "games/wonderrail/layout/scene.h"

namespace wonderrail {

hub::GameEntry Entry() { return {.name = "WonderRail", .scenes = {{"WonderRail", WonderRail::layout::BuildScene}}}; }

}  // namespace wonderrail
