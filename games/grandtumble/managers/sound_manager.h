/*
 * Adds this game's sounds to the shared sound board and shortens its name for callers.
 */
#pragma once

#include "kits/managers/sound_board.h"

namespace GrandTumble {

class SoundManager_GrandTumble : public kits::GameSounds<SoundManager_GrandTumble> {
 public:
  Sound background;
  Sound item;
  Sound invincible;
  Sound coin;
  Sound jump;
  Sound thornTrap;
  Sound trap;
  Sound falling;
  Sound tick;
  Sound rewarded;

  // Two switches silence the music: its own and the general mute.
  static bool IsMusicAudible() { return !IsMusicOff() && !IsMuted(); }
};

using Sounds = SoundManager_GrandTumble;

struct Utilities_GrandTumble {
  static void ButtonClickSound() { Sounds::Play(&Sounds::button); }
};

}  // namespace GrandTumble
