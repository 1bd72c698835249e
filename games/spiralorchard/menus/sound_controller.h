#pragma once

#include "engine/scene/component.h"
#include "kits/menus/sound_switches.h"

namespace spiralorchard {

enum class AudioType { Button, BallBounce, ObstacleDestroy, Die, Win };

// Wing Hoop keeps its switches under the first two keys too.
inline constexpr kits::StoredSwitch kMusicState{"musicState"};
inline constexpr kits::StoredSwitch kSfxState{"sfxState"};
inline constexpr kits::StoredSwitch kVibrationState{"vibrationState"};

// Music, effects and vibration. It goes with its scene, so the music starts again at every load.
class SoundController : public engine::Component, public kits::SoundSwitches {
 public:
  static inline engine::Handle<SoundController> Instance;

  SoundController() : SoundSwitches(kMusicState, kSfxState) {}

  engine::Sound _buttonClip, _ballBounceClip, _obstacleDestroy, _dieClip, _winClip;

  void PlayAudio(AudioType type);
  // Returns the switch's new state.
  bool ToggleVibration();
  void StartVibration() const;

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override;

  bool _vibrationEnable = true;
};

}  // namespace spiralorchard
