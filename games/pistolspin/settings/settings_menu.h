#pragma once

#include "engine/scene/component.h"

namespace PistolSpin {

// The two switches. The one for sound sets the master volume of the whole app.
class SettingsMenu : public engine::Component {
 public:
  static inline int vibration = 0;  // 1 is on

  engine::Handle<engine::Object> soundsOn, soundsOff, vibrationOn, vibrationOff;

  static bool IsSoundOn();
  static void ApplyStored();

  void Sounds();
  void Vibrations();

 private:
  void OnStart() override;
  void ShowLooks();
};

}  // namespace PistolSpin
