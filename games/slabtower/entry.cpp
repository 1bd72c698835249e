/*
 * Describes the game to the hub as a name and one scene.
 */
#include "games/slabtower/entry.h"

#include "games/slabtower/layout/scene.h"

namespace slabtower {

hub::GameEntry Entry() { return {.name = "SlabTower", .scenes = {{"SlabTower", SlabTower::layout::BuildScene}}}; }

}  // namespace slabtower
