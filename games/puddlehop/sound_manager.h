/*
 * Holds the game's sounds, which callers pick by member pointer in Play; PlayButton does nothing
 * while there is no Instance.
 */
#pragma once

#include "kits/managers/sound_board.h"

namespace PuddleHop {

class SoundManager : public kits::GameSounds<SoundManager> {
 public:
  Sound coin;
  Sound hitGround;
  Sound hitCenterPoint;
  Sound fallDown;
  Sound explode;
  Sound rewarded;
  Sound unlock;
  Sound tick;

  static void PlayButton() {
    if (Instance) Instance->PlaySound(Instance->button);
  }
};

}  // namespace PuddleHop
