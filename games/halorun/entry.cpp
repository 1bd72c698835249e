/*
 * Gives the hub the game's name and its single scene.
 */
#include "games/halorun/entry.h"

#include "games/halorun/layout/scene.h"

namespace halorun {

hub::GameEntry Entry() { return {.name = "HaloRun", .scenes = {{"HaloRun", HaloRun::layout::BuildScene}}}; }

}  // namespace halorun
