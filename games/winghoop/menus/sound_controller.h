#pragma once

#include "games/winghoop/menus/singleton.h"
#include "kits/menus/sound_switches.h"

namespace winghoop {

enum class AudioType { JUMP, NORMALSCORE, SWISHSCORE, GAMEOVER };

// Spiral Orchard keeps its switches under the same keys.
inline constexpr kits::StoredSwitch kMusicState{"musicState"};
inline constexpr kits::StoredSwitch kSfxState{"sfxState"};

// The music and the four effects.
class SoundController : public Singleton<SoundController>, public kits::SoundSwitches {
 public:
  static constexpr char kName[] = "SoundController";

  SoundController() : SoundSwitches(kMusicState, kSfxState) {}

  engine::Sound _jump, _normalScore, _swishScore, _gameover;

  void PlayAudio(AudioType type);

 private:
  void OnWake() override { KeepFirstCopy(); }
  void OnStart() override;
};

}  // namespace winghoop
