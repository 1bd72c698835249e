#include "engine/audio/audio_system.h"

namespace engine {
namespace {

constexpr std::size_t kMostShots = 12;
constexpr float kSlowest = 0.05f;
constexpr float kFastest = 8;
// The device runs a little behind the clock, so a sound that is over stays listed until its end has been heard.
constexpr double kLingerSeconds = 0.3;

}  // namespace

void Speaker::Play() {
  own_.reset();
  paused_ = false;
  if (sound && MaySound()) own_ = SystemOf<AudioSystem>().Begin(*this, sound, 1);
}

void Speaker::Pause() { paused_ = true; }

void Speaker::Resume() { paused_ = false; }

void Speaker::Stop() {
  own_.reset();
  shots_.clear();
}

bool Speaker::IsPlaying() const { return own_ && !paused_ && own_->seconds < own_->sound.Seconds(); }

void Speaker::PlayOnce(const Sound& effect, float effectVolume) {
  // Effects asked for under the global pause would otherwise all burst out when it ends.
  if (!effect || !MaySound() || audio::IsPaused()) return;
  if (shots_.size() == kMostShots) shots_.erase(shots_.begin());
  shots_.push_back(SystemOf<AudioSystem>().Begin(*this, effect, Clamp01(effectVolume)));
}

void Speaker::OnEnabled() {
  if (playsOnEnable) Play();
}

// Not IsLive: a neighbour may start the music while both are still waking.
bool Speaker::MaySound() const { return IsEnabled() && Owner().IsActive(); }

float Speaker::Speed() const { return pitch > kSlowest ? std::min(pitch, kFastest) : kSlowest; }

void Speaker::Advance(float realSeconds) {
  const double seconds = realSeconds * Speed();
  const auto hasBeenHeard = [&](const Playback& playback) {
    return playback.seconds > playback.sound.Seconds() + kLingerSeconds * Speed();
  };
  for (Playback& shot : shots_) shot.seconds += seconds;
  std::erase_if(shots_, hasBeenHeard);

  if (!own_ || paused_) return;
  const bool repeats = loops && IsPlaying();
  own_->seconds += seconds;
  if (repeats) own_->seconds = std::fmod(own_->seconds, own_->sound.Seconds());
  if (hasBeenHeard(*own_)) own_.reset();
}

}  // namespace engine
