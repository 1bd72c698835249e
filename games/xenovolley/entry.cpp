/*
 * Lists the game's scenes by name for the hub; the menu is entered twice, so the game's own name
 * opens it as well.
 */
#include "games/xenovolley/entry.h"

#include "games/xenovolley/layout/scenes.h"
#include "games/xenovolley/level_manager.h"

namespace xenovolley {

hub::GameEntry Entry() {
  using namespace XenoVolley;
  return {.name = "XenoVolleyer",
          .scenes = {{"XenoVolleyer", layout::BuildMenuScene},
                     {LevelManager::kMenuScene, layout::BuildMenuScene},
                     {LevelManager::kPlayScene, layout::BuildPlayScene}}};
}

}  // namespace xenovolley
