/*
 * Gives the hub the game's name and its single scene, which BuildScene fills.
 */
#include "games/boundlesstilegrid/entry.h"

#include "games/boundlesstilegrid/layout/scene.h"

namespace boundlesstilegrid {

hub::GameEntry Entry() {
  return {.name = "BoundlessTileGrid", .scenes = {{"BoundlessTileGrid", BoundlessTileGrid::layout::BuildScene}}};
}

}  // namespace boundlesstilegrid
