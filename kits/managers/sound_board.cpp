/*
 * Plays overlapping effects and one music track through a single speaker, and keeps the mute and
 * music switches in the preference store. Effects run as routines that count their own overlap.
 * Music moves between playing, paused and stopped, where pausing and resuming act only from the
 * matching state. A toggle stores its new value first, then applies it and raises its event.
 */
#include "kits/managers/sound_board.h"

#include "engine/storage/preferences.h"

namespace kits {

namespace prefs = engine::prefs;

namespace {
// A play stops counting once this much of it has been heard.
constexpr float kCountedShare = 0.7f;
}  // namespace

bool SoundBoard::IsMuted() { return prefs::GetInt(MUTE_PREF_KEY, UN_MUTED) == MUTED; }

bool SoundBoard::IsMusicOff() { return prefs::GetInt(MUSIC_PREF_KEY, MUSIC_ON) == MUSIC_OFF; }

void SoundBoard::PlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
  if (sound.clip) StartRoutine(CRPlaySound(&sound, autoScaleVolume, maxVolumeScale));
}

engine::Routine SoundBoard::CRPlaySound(Sound* sound, bool autoScaleVolume, float maxVolumeScale) {
  // Plays over the limit are dropped, not queued.
  if (sound->simultaneousPlayCount >= maxSimultaneousSounds) co_return;

  // The count includes this play, so with a maxVolumeScale of 1 the third overlapping play sounds
  // at 1/3.
  const auto plays = static_cast<float>(++sound->simultaneousPlayCount);
  AudioSource().PlayOnce(sound->clip, autoScaleVolume ? maxVolumeScale / plays : maxVolumeScale);
  // A clip of 2 seconds frees its place after 1.4.
  co_await engine::Seconds(sound->clip.Seconds() * kCountedShare);
  --sound->simultaneousPlayCount;
}

void SoundBoard::PlayMusic(const Sound& music, bool loop) {
  // A request made while music is off is not remembered, so switching it on later does not start
  // this track.
  if (IsMusicOff()) return;
  engine::Speaker& source = AudioSource();
  source.sound = music.clip;
  source.loops = loop;
  source.Play();
  musicState = PlayingState::Playing;
}

void SoundBoard::PauseMusic() {
  if (musicState != PlayingState::Playing) return;
  AudioSource().Pause();
  musicState = PlayingState::Paused;
}

void SoundBoard::ResumeMusic() {
  if (musicState != PlayingState::Paused) return;
  AudioSource().Resume();
  musicState = PlayingState::Playing;
}

void SoundBoard::StopMusic() {
  AudioSource().Stop();
  musicState = PlayingState::Stopped;
}

void SoundBoard::SetMute(bool isMuted) { AudioSource().muted = isMuted; }

void SoundBoard::ToggleMute() {
  const bool mute = !IsMuted();
  prefs::SetInt(MUTE_PREF_KEY, mute ? MUTED : UN_MUTED);
  muteChanged_(mute);
  SetMute(mute);
}

void SoundBoard::ToggleMusic() {
  // Read before the store is written, since IsMusicOff looks at that same entry.
  const bool on = IsMusicOff();
  prefs::SetInt(MUSIC_PREF_KEY, on ? MUSIC_ON : MUSIC_OFF);
  if (on) {
    ResumeMusic();
  } else {
    PauseMusic();
  }
  musicChanged_(on);
}

engine::Speaker& SoundBoard::AudioSource() {
  // Looked up on first use, and again if the handle has become empty.
  if (!_audioSource) _audioSource = Get<engine::Speaker>();
  return *_audioSource;
}

}  // namespace kits
