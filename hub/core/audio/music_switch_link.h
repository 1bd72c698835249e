#pragma once

#include <functional>

#include "hub/core/audio/audio_manager.h"

namespace hub {

// Makes the hub's music follow a game's music switch.
class MusicSwitchLink : public engine::Component {
 public:
  explicit MusicSwitchLink(std::function<bool()> isOn) : isOn_(std::move(isOn)) {}

 private:
  // Late, so that it has the last word in the frame in which the header unmutes the music.
  void OnLateFrame() override { AudioManager::Instance->MuteMusic(isOn_()); }

  std::function<bool()> isOn_;
};

}  // namespace hub
