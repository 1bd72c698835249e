#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// An effect or a tune, rendered from a recipe in the background. Cheap to copy, and to load again.
class Sound {
 public:
  Sound() = default;
  // By resource path without the ".sound". A missing or faulty recipe logs an error and gives none. Needs a running
  // engine.
  static Sound Load(std::string_view path);

  explicit operator bool() const { return recording_ != nullptr; }
  bool operator==(const Sound&) const = default;
  float Seconds() const;

  struct Recording;

 private:
  friend class AudioSystem;

  std::shared_ptr<const Recording> recording_;
};

// Plays one sound of its own and any number of one-shots, while it is live. Its state follows the engine's real clock,
// with or without a sound device.
class Speaker : public Component {
 public:
  Sound sound;
  bool loops = false;
  bool playsOnEnable = false;
  // These also reach what is already sounding.
  bool muted = false;
  float volume = 1;
  float pitch = 1;

  // From the beginning.
  void Play();
  // These two leave one-shots alone.
  void Pause();
  void Resume();
  // Ends its one-shots too, as switching it off does.
  void Stop();
  // Of its own sound. True under the global pause too.
  bool IsPlaying() const;

  void PlayOnce(const Sound& effect, float effectVolume = 1);

 private:
  friend class AudioSystem;

  struct Playback {
    Sound sound;
    std::uint64_t id = 0;
    float volume = 1;
    double seconds = 0;
  };

  void OnEnabled() override;
  void OnDisabled() override { Stop(); }

  bool MaySound() const;
  bool IsIdle() const { return !own_ && shots_.empty(); }
  float Speed() const;
  void Advance(float realSeconds);

  std::optional<Playback> own_;
  std::vector<Playback> shots_;
  bool paused_ = false;
};

// Both stay as last set.
namespace audio {

float MasterVolume();
void SetMasterVolume(float volume);
bool IsPaused();
void SetPaused(bool paused);

}  // namespace audio
}  // namespace engine
