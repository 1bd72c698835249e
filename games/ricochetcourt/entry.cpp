#include "games/ricochetcourt/entry.h"

#include "games/ricochetcourt/layout/scenes.h"

namespace ricochetcourt {

hub::GameEntry Entry() {
  using namespace RicochetCourt::layout;
  return {.name = "RicochetCourt", .scenes = {{"RicochetCourt", BuildInitScene}, {"Game", BuildGameScene}}};
}

}  // namespace ricochetcourt
