/*
 * Moves the playback of speakers along with the real clock and translates it into cues for the
 * mixer. Begin enlists a speaker, BeginFrame drops the idle ones and advances the others, and
 * Publish hands over the complete list of what should be heard. Time is kept here and not by the
 * device, so speakers behave the same without an output.
 */
#include "engine/audio/audio_system.h"

#include "engine/frame/engine.h"
#include "engine/frame/lifecycle.h"

namespace engine {

AudioSystem::AudioSystem() {
  if (Engine::Current().GetSetup().playsSound) output_ = audio::Output::Open();
}

void AudioSystem::Prepare(const Sound& sound) {
  if (output_ && masterVolume > 0 && !sound.recording_->recipe.IsMusic()) output_->studio.Fetch(sound.recording_);
}

Speaker::Playback AudioSystem::Begin(Speaker& speaker, const Sound& sound, float volume) {
  const Handle<Speaker> handle = speaker;
  if (std::ranges::find(speakers_, handle) == speakers_.end()) speakers_.push_back(handle);
  // A new id makes the mixer start a new voice, even for a sound that is already playing.
  return {.sound = sound, .id = ++lastId_, .volume = volume};
}

void AudioSystem::BeginFrame() {
  std::erase_if(speakers_, [](const Handle<Speaker>& speaker) { return !speaker || speaker->IsIdle(); });
  for (const Handle<Speaker>& speaker : speakers_) {
    if (speaker->IsRunning()) {
      if (!IsHeld()) speaker->Advance(time::RealDelta());
    } else if (!lifecycle::IsSuspended()) {
      speaker->Stop();  // halted for good
    }
  }
}

void AudioSystem::OnPause(bool appPaused) {
  appPaused_ = appPaused;
  // Published at once, so that sounds fall silent even if no frame follows.
  Publish();
}

void AudioSystem::Publish() {
  if (!output_) return;
  std::vector<audio::Cue> cues;
  for (const Handle<Speaker>& speaker : speakers_) {
    // When all is held the list is empty but still sent: the mixer fades out voices that are
    // missing from it.
    if (!IsHeld() && speaker && speaker->IsRunning() && !speaker->muted) AddCues(*speaker, cues);
  }
  output_->mixer.Follow(cues);
}

void AudioSystem::AddCues(const Speaker& speaker, std::vector<audio::Cue>& cues) {
  const auto add = [&](const Speaker::Playback& playback, bool loops) {
    const float volume = masterVolume * Clamp01(speaker.volume) * playback.volume;
    if (volume == 0) return;
    // If there are no samples the cue is left out for now. Its playback time runs on regardless,
    // so it can join later at the right place.
    if (auto samples = output_->studio.Fetch(playback.sound.recording_)) {
      cues.push_back({playback.id, std::move(samples), playback.seconds, volume, speaker.Speed(), loops});
    }
  };
  if (speaker.own_ && !speaker.paused_) add(*speaker.own_, speaker.loops && speaker.IsPlaying());
  for (const Speaker::Playback& shot : speaker.shots_) add(shot, false);
}

float audio::MasterVolume() { return SystemOf<AudioSystem>().masterVolume; }
void audio::SetMasterVolume(float volume) { SystemOf<AudioSystem>().masterVolume = Clamp01(volume); }
bool audio::IsPaused() { return SystemOf<AudioSystem>().paused; }
void audio::SetPaused(bool paused) { SystemOf<AudioSystem>().paused = paused; }

}  // namespace engine
