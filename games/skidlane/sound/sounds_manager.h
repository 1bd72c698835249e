#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace SkidLane {

// Plays the short sounds, and applies the game's sound switch to the whole app.
class SoundsManager : public engine::Component {
 public:
  struct Clip {
    std::string name;
    engine::Sound sound;
  };

  static inline engine::Handle<SoundsManager> instance;
  // On when the app starts, and never stored.
  static bool& audioEnabled();

  engine::Handle<engine::Speaker> baseSource;  // the settings of every short sound
  std::vector<Clip> gameSounds;                // the button's comes first
  engine::Handle<engine::Speaker> DiamondSound;

  void PlayMenuButtonSound() { Play(gameSounds.front()); }
  void Play(const Clip& clip);

 private:
  void OnWake() override { instance = this; }
  void OnFrame() override;
  engine::Routine RemoveWhenSilent(engine::Handle<engine::Speaker> copy);
};

}  // namespace SkidLane
