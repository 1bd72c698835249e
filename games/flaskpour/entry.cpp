/*
 * Describes Flask Pour to the hub: its name and three scenes, each paired with the function that
 * builds it.
 */
#include "games/flaskpour/entry.h"

#include "games/flaskpour/layout/scenes.h"
#include "games/flaskpour/menus/game_manager.h"

namespace flaskpour {

using namespace engine;

hub::GameEntry Entry() {
  return {.name = "FlaskPour",
          .scenes = {{"FlaskPour", BuildSplashScene}, {kMenuScene, BuildMenuScene}, {kPlayScene, BuildPlayScene}}};
}

}  // namespace flaskpour
