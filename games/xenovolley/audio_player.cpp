/*
 * Plays effects through one speaker and toggles the music on another; both switches are tested at
 * the moment an effect is asked for.
 */
#include "games/xenovolley/audio_player.h"

#include "kits/managers/game_singleton.h"

namespace XenoVolley {

void AudioPlayer::OnWake() {
  if (kits::KeepForVisit(*this, instance)) music->playsOnEnable = isAudioEnabled;
}

void AudioPlayer::SetAudio() {
  isAudioEnabled = !isAudioEnabled;
  if (music->IsPlaying()) {
    music->Stop();
  } else {
    music->Play();
  }
}

void AudioPlayer::Play(const engine::Sound& clip, float volume) {
  // A sound that was never set is skipped.
  if (clip && isAudioEnabled) effects->PlayOnce(clip, volume);
}

void AudioPlayer::PlayLaser(const engine::Sound& clip, float volume) {
  if (isLaserSoundsEnabled) Play(clip, volume);
}

}  // namespace XenoVolley
