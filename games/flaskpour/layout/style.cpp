/*
 * Gives the game's screens their shared colours and click setting, and loads art by its short
 * name: "room" becomes "flaskpour/room".
 */
#include "games/flaskpour/layout/style.h"

#include "games/flaskpour/toolbox/audio_manager.h"

namespace flaskpour {

using namespace engine;

hub::look::Theme GameTheme() {
  return {
      .brand = {kViolet, kWhite},
      .overWorld = kBlush,
      .overWorldEdge = kNight,
      .scrim = kNight.WithAlpha(0.72f),
      .click = {.isOn = AudioManager::IsSoundEnable},
  };
}

Art GameArt(std::string_view name) { return Art::Load(fmt::format("flaskpour/{}", name)); }

}  // namespace flaskpour
