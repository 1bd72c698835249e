#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/output.h"
#include "engine/frame/system.h"

namespace engine {

// Moves the speakers along with the real clock, and tells the device, if there is one, what they are playing.
class AudioSystem : public System {
 public:
  float masterVolume = 1;
  bool paused = false;

  AudioSystem();

  // Has an effect rendered ahead of its first use.
  void Prepare(const Sound& sound);
  Speaker::Playback Begin(Speaker& speaker, const Sound& sound, float volume);

 private:
  Rank Order() const override { return Rank::Audio; }
  void BeginFrame() override;
  void Settle() override { Publish(); }
  void OnPause(bool appPaused) override;
  void OnQuit() override { OnPause(true); }

  bool IsHeld() const { return paused || appPaused_; }
  void Publish();
  void AddCues(const Speaker& speaker, std::vector<audio::Cue>& cues);

  std::unique_ptr<audio::Output> output_;
  std::vector<Handle<Speaker>> speakers_;  // those with something to play
  std::uint64_t lastId_ = 0;
  bool appPaused_ = false;
};

}  // namespace engine
