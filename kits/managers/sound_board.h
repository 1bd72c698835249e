#pragma once

#include <string_view>

#include "engine/audio/audio.h"
#include "kits/managers/game_singleton.h"

namespace kits {

// Music and effects on the speaker of its own object, under a mute switch and a music switch that all the games built
// on it share.
class SoundBoard : public engine::Component {
 public:
  struct Sound {
    engine::Sound clip;
    int simultaneousPlayCount = 0;
  };
  enum class PlayingState { Playing, Paused, Stopped };
  using OnMuteStatusChanged = engine::Event<bool /*isMuted*/>;
  using OnMusicStatusChanged = engine::Event<bool /*isOn*/>;

  static constexpr std::string_view MUTE_PREF_KEY = "MutePreference";
  static constexpr int MUTED = 1;
  static constexpr int UN_MUTED = 0;
  static constexpr std::string_view MUSIC_PREF_KEY = "MusicPreference";
  static constexpr int MUSIC_OFF = 0;
  static constexpr int MUSIC_ON = 1;

  int maxSimultaneousSounds = 7;
  Sound button;

  static bool IsMuted();
  static bool IsMusicOff();

  // The sound is one of this board's own. Scaled, the nth overlapping play has one nth of the volume.
  void PlaySound(Sound& sound, bool autoScaleVolume = true, float maxVolumeScale = 1);

  void PlayMusic(const Sound& music, bool loop = true);
  void PauseMusic();
  void ResumeMusic();
  void StopMusic();
  PlayingState MusicState() const { return musicState; }

  // Silences music and effects alike, and stores nothing.
  void SetMute(bool isMuted);
  void ToggleMute();
  // Pauses or resumes the music. It never starts music that is stopped.
  void ToggleMusic();

 protected:
  SoundBoard(OnMuteStatusChanged& muteChanged, OnMusicStatusChanged& musicChanged)
      : muteChanged_(muteChanged), musicChanged_(musicChanged) {}

  void OnStart() override { SetMute(IsMuted()); }

 private:
  engine::Routine CRPlaySound(Sound* sound, bool autoScaleVolume, float maxVolumeScale);
  engine::Speaker& AudioSource();

  OnMuteStatusChanged& muteChanged_;
  OnMusicStatusChanged& musicChanged_;
  engine::Handle<engine::Speaker> _audioSource;
  PlayingState musicState = PlayingState::Stopped;
};

// The base of a game's own sound manager, which adds its table of sounds. Its object needs a Speaker.
template <class Self>
class GameSounds : public SoundBoard {
 public:
  static inline engine::Handle<Self> Instance;
  static inline OnMuteStatusChanged MuteStatusChanged;
  static inline OnMusicStatusChanged MusicStatusChanged;

  GameSounds() : SoundBoard(MuteStatusChanged, MusicStatusChanged) {}

  // `SoundManager::Play(&SoundManager::coin)`: an effect at the usual scaled volume. Silent without an instance.
  static void Play(Sound Self::*sound) {
    if (Instance) Instance->PlaySound(*Instance.*sound);
  }

 private:
  void OnWake() override { KeepForVisit(static_cast<Self&>(*this), Instance); }
};

}  // namespace kits
