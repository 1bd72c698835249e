/*
 * Plays through the two sources, passing over a disabled one, and blends both volumes towards a
 * mix.
 */
#include "games/taptower/sound/sound_manager.h"

namespace TapTower {

void SoundManager::PlaySfx(const engine::Sound& clip, float volumeScale) {
  if (sfxSource->IsEnabled()) sfxSource->PlayOnce(clip, volumeScale);
}

void SoundManager::PlayMusic() {
  if (musicSource->IsEnabled()) musicSource->Play();
}

void SoundManager::MoveMixer(MixerSnapshot to, float seconds) {
  // The blend starts from the volumes of this moment, so a call in the middle of another blend
  // goes on without a jump.
  const MixerSnapshot from{musicSource->volume, sfxSource->volume};
  _transition.Cancel();
  _transition = engine::TweenValue(*this, 0, 1, seconds, [this, from, to](float progress) {
    musicSource->volume = engine::Lerp(from.music, to.music, progress);
    sfxSource->volume = engine::Lerp(from.sfx, to.sfx, progress);
  });
}

}  // namespace TapTower
