/*
 * Describes the game to the hub by pairing each scene name with its builder; InitManager loads the
 * second one by its name, "Game".
 */
#include "games/ricochetcourt/entry.h"

#include "games/ricochetcourt/layout/scenes.h"
#include "games/ricochetcourt/sharing_system.h"

namespace ricochetcourt {

hub::GameEntry Entry() {
  using namespace RicochetCourt::layout;
  return {.name = "RicochetCourt",
          .scenes = {{"RicochetCourt", BuildInitScene}, {"Game", BuildGameScene}},
          .files = {RicochetCourt::SharingSystem::kImageName}};
}

}  // namespace ricochetcourt
