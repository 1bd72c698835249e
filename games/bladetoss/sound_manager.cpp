#include "games/bladetoss/sound_manager.h"

#include "games/bladetoss/run/game_manager.h"

namespace BladeToss {

void SoundManager::OnWake() {
  // Whatever music the last visit started has ended with that visit's manager.
  if (kits::KeepForVisit(*this, Instance)) GameManager::isPlayMusic() = false;
}

}  // namespace BladeToss
