/*
 * Plays clips through the speaker that it looks up on the camera once, when it is constructed.
 */
#pragma once

#include "engine/audio/audio.h"
#include "engine/render/camera.h"

namespace WonderRail {

// Plays one-shots on the camera's speaker.
class AudioPlayer {
 public:
  explicit AudioPlayer(engine::Camera& camera) : audioSource(camera.Get<engine::Speaker>()) {}

  void Play(const engine::Sound& clip, float volume = 1) { audioSource->PlayOnce(clip, volume); }

 private:
  engine::Handle<engine::Speaker> audioSource;
};

}  // namespace WonderRail
