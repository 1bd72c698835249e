/*
 * Gives the scene one reachable owner of its music and effects sources. Three controls lie over
 * each other: enabling decides whether a new sound starts at all, muting sets a flag on the
 * source, and the mixes move the volumes. Buttons play their clip through the same instance, so
 * they obey the effects switch too.
 */
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "games/taptower/utilities/singleton_pattern.h"

namespace TapTower {

// A mix: how loud each of the two sources is.
struct MixerSnapshot {
  float music = 1;
  float sfx = 1;
};

// The scene's music and effects. Sound is switched off by disabling the sources.
class SoundManager : public Veltrane::Utilities::SingletonPattern::Singleton<SoundManager> {
 public:
  engine::Handle<engine::Speaker> sfxSource;
  engine::Handle<engine::Speaker> musicSource;
  std::vector<MixerSnapshot> snapshots;

  void PlaySfx(const engine::Sound& clip, float volumeScale);
  void PlayMusic();

  engine::Speaker& GetMusic() const { return *musicSource; }
  engine::Speaker& GetSfx() const { return *sfxSource; }
  void MuteMusic(bool mute) { musicSource->muted = mute; }
  void MuteSfx(bool mute) { sfxSource->muted = mute; }
  void EnableMusic(bool isEnabled) { musicSource->SetEnabled(isEnabled); }
  void EnableSfx(bool isEnabled) { sfxSource->SetEnabled(isEnabled); }
  void ChangeMasterVol(float value) { engine::audio::SetMasterVolume(value); }

  // An index outside the list throws, so a bad one never starts a blend.
  const MixerSnapshot& GetSnapShot(int snapShotIndex) const { return snapshots.at(snapShotIndex); }
  // Both mixer calls run the same blend; the mix at the index alone decides whether the sound gets
  // louder or softer.
  void MuteAudioMixer(int snapShotIndex, float timeToReach) { MoveMixer(GetSnapShot(snapShotIndex), timeToReach); }
  void UnMuteAudioMixer(int snapShotIndex, float timeToReach) { MoveMixer(GetSnapShot(snapShotIndex), timeToReach); }

 private:
  void MoveMixer(MixerSnapshot to, float seconds);

  // The running blend, kept so that the next one can cancel it.
  engine::Tween _transition;
};

// The sound of a button.
class ButtonSfx : public engine::Component {
 public:
  engine::Sound clip;

  void Play() { SoundManager::Instance->PlaySfx(clip, 1); }
};

}  // namespace TapTower
