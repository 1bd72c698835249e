#pragma once

#include "engine/audio/audio.h"
#include "hub/core/persistent.h"

namespace hub {

// Plays the hub's music, from its beginning each time the app gains the focus. The header mutes it in the menu.
class AudioManager : public Persistent {
 public:
  static inline engine::Handle<AudioManager> Instance;

  engine::Handle<engine::Speaker> backgroundMusic;
  bool soundIsOn = true;

  // Takes the state of a music switch: false mutes.
  void MuteMusic(bool value) { backgroundMusic->muted = !value; }
  void PlayBackgroundMusic();
  void StopBackgroundMusic() { backgroundMusic->Stop(); }

 private:
  void OnWake() override { KeepFirstCopy(Instance); }
  void OnFocus(bool focused) override;
};

}  // namespace hub
