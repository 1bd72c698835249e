/*
 * Turns sound events into clips through a lookup table and plays them on a speaker.
 */
#include "games/pipmeld/sound/sfx_player.h"

namespace PipMeld {

SFXDatabase::SFXDatabase(std::vector<SFXDefinition> effects) : soundEffects(std::move(effects)) {
  // emplace leaves an existing key alone, which is how the first entry wins.
  for (const SFXDefinition& effect : soundEffects) sfxDictionary.emplace(effect.GameSound(), effect.AudioClip());
}

bool SFXDatabase::TryGetSFX(SFXEventType gameSound, engine::Sound& audioClip) const {
  const auto found = sfxDictionary.find(gameSound);
  // The caller's clip stays untouched here, and OnTriggerSFX plays nothing.
  if (found == sfxDictionary.end()) return false;
  audioClip = found->second;
  return true;
}

void SFXPlayer::OnWake() {
  if (!audioSource) audioSource = Owner().GetInChildren<engine::Speaker>();
}

void SFXPlayer::OnTriggerSFX(SFXEventType gameSound) {
  if (engine::Sound clip; database.TryGetSFX(gameSound, clip)) PlayOneShot(clip);
}

}  // namespace PipMeld
