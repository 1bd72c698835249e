#pragma once

#include <functional>

#include "hub/core/audio/audio_manager.h"

namespace hub {

// Makes the hub's music, and the clicks of its buttons, follow the running game's switches.
class MusicSwitchLink : public engine::Component {
 public:
  std::function<bool()> isMusicOn;
  std::function<bool()> areEffectsOn;

  static bool MayClick() { return !current_ || !current_->IsRunning() || current_->areEffectsOn(); }

 private:
  void OnWake() override { current_ = this; }
  // Late, so that it has the last word in the frame in which the header unmutes the music.
  void OnLateFrame() override { AudioManager::Instance->MuteMusic(isMusicOn()); }

  static inline engine::Handle<MusicSwitchLink> current_;
};

}  // namespace hub
