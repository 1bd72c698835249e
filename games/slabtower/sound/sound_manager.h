#pragma once

#include "engine/audio/audio.h"
#include "games/slabtower/singleton.h"
#include "kits/menus/sound_switches.h"

namespace SlabTower {

enum class AudioType { BACKGROUND, PERFECT, DROP, GAMEOVER, POP, FAIL };

struct AudioDataSO {
  engine::Sound BackgroundMusic;
  engine::Sound PerfectClip;
  engine::Sound DropClip;
  engine::Sound GameOverClip;
  engine::Sound PopClip;
  engine::Sound FailClip;
};

// The music and the effects, from the first visit to the scene until the player leaves the game.
class SoundManager : public Singleton<SoundManager>, public kits::SoundSwitches {
 public:
  SoundManager();

  AudioDataSO _audioData;

  void PlayAudio(AudioType type) { PlayEffect(GetClip(type)); }

 private:
  void OnStart() override;
  const engine::Sound& GetClip(AudioType type) const;
};

}  // namespace SlabTower
