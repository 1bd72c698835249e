#include "games/winghoop/entry.h"

#include "games/winghoop/layout/scenes.h"

namespace winghoop {

hub::GameEntry Entry() {
  // The play scene comes first: it has to be build index 1, which the splash loads.
  return {.name = "WingHoop", .scenes = {{"WingHoopGame", BuildPlayScene}, {"WingHoop", BuildSplashScene}}};
}

}  // namespace winghoop
