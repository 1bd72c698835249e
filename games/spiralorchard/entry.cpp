/*
 * Describes the game to the hub as a single scene made by BuildScene.
 */
#include "games/spiralorchard/entry.h"

#include "games/spiralorchard/layout/scene.h"

namespace spiralorchard {

hub::GameEntry Entry() { return {.name = "SpiralOrchard", .scenes = {{"SpiralOrchard", BuildScene}}}; }

}  // namespace spiralorchard
