#pragma once

#include <string_view>

#include "engine/audio/audio.h"

namespace kits {

// A setting in the preference store, where 1 means off and 0, or nothing, means on.
struct StoredSwitch {
  std::string_view key;

  bool IsOn() const;
  void Set(bool on) const;
};

// A game's music and effects with a stored switch for each, as a base of its sound component.
class SoundSwitches {
 public:
  SoundSwitches(StoredSwitch music, StoredSwitch effects) : music_(music), effects_(effects) {}

  engine::Handle<engine::Speaker> _bgMusicSource;
  engine::Sound _bgMusicClip;
  float _musicVolume = 1;
  float _fxVolume = 1;

  // These return the switch's new state.
  bool ToggleMusic();
  bool ToggleFX();

 protected:
  // Reads both switches, and starts the music if it is on.
  void LoadSwitches();
  // Over whatever is sounding, from an object named "Sound" that is made again whenever a scene has taken it along.
  void PlayEffect(const engine::Sound& clip);

 private:
  void UpdateMusic();
  void PlayBackgroundMusic(const engine::Sound& clip);

  StoredSwitch music_;
  StoredSwitch effects_;
  bool _musicEnable = true;
  bool _fxEnable = true;
  engine::Handle<engine::Speaker> oneShots_;
};

}  // namespace kits
