/*
 * Plays the block and destroy sounds, and reports the mute and volume settings as pairs of music
 * and sound.
 */
#pragma once

#include "engine/audio/audio.h"
#include "games/boundlesstilegrid/manager.h"

namespace BoundlessTileGrid {

template <class T>
struct AudioPair {
  T music;
  T sound;
};

class AudioManager : public Manager<AudioManager> {
 public:
  engine::Handle<engine::Speaker> backgroundMusic;
  engine::Handle<engine::Speaker> blockSound;
  engine::Handle<engine::Speaker> destroySound;

  void PlayBlockSound() { blockSound->Play(); }
  void PlayDestroySound() { destroySound->Play(); }
  // The block speaker answers for both effects; the destroy speaker's own settings are not read
  // here.
  AudioPair<bool> GetAudioMutes() const { return {backgroundMusic->muted, blockSound->muted}; }
  AudioPair<float> GetAudioVolumes() const { return {backgroundMusic->volume, blockSound->volume}; }
};

}  // namespace BoundlessTileGrid
