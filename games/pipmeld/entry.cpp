/*
 * Describes the game to the hub, pairing the name of each scene with its builder.
 */
#include "games/pipmeld/entry.h"

#include "games/pipmeld/layout/scenes.h"

namespace pipmeld {

hub::GameEntry Entry() {
  using namespace PipMeld::layout;
  return {.name = "PipMeld", .scenes = {{kTitleScene, BuildTitleScene}, {kPlayScene, BuildPlayScene}}};
}

}  // namespace pipmeld
