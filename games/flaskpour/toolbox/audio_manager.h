#pragma once

#include "engine/audio/audio.h"
#include "games/flaskpour/toolbox/singleton.h"

namespace flaskpour {

// The game's one sound switch, and the speaker for effects that belong to no tube.
class AudioManager : public Singleton<AudioManager> {
 public:
  static inline engine::Event<bool> SoundStateChanged;

  static bool IsSoundEnable();
  static void SetIsSoundEnable(bool enable);
  static void PlayClipIfCan(const engine::Sound& clip, float volume);
};

}  // namespace flaskpour
