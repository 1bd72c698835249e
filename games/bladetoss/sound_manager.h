/*
 * Names the game's sounds as fields, which a caller can pick by member pointer, as in
 * Play(&SoundManager::unlock).
 */
#pragma once

#include "kits/managers/sound_board.h"

namespace BladeToss {

class SoundManager : public kits::GameSounds<SoundManager> {
 public:
  Sound background;
  Sound throwKnife;
  Sound hitTarget;
  Sound hitCoin;
  Sound finishState;
  Sound bossExplode;
  Sound gameOver;
  Sound rewarded;
  Sound unlock;
  Sound tick;

 private:
  void OnWake() override;
};

}  // namespace BladeToss
