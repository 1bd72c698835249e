/*
 * Connects the game's sound events to audio clips. A list of definitions is indexed by event when
 * the database is built, and SFXPlayer, subscribed while it is enabled, looks up each event and
 * plays its clip once.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio.h"
#include "games/pipmeld/game_events.h"

namespace PipMeld {

struct SFXDefinition {
  SFXEventType gameSound;
  engine::Sound audioClip;

  SFXEventType GameSound() const { return gameSound; }
  const engine::Sound& AudioClip() const { return audioClip; }
};

// Of two entries for one event, the first counts.
class SFXDatabase {
 public:
  explicit SFXDatabase(std::vector<SFXDefinition> effects = {});

  // Writes audioClip only when it returns true.
  bool TryGetSFX(SFXEventType gameSound, engine::Sound& audioClip) const;

 private:
  std::vector<SFXDefinition> soundEffects;
  // Built only in the constructor, so a later change to soundEffects would not reach it.
  std::map<SFXEventType, engine::Sound> sfxDictionary;
};

class SFXPlayer : public engine::Component {
 public:
  engine::Handle<engine::Speaker> audioSource;
  SFXDatabase database;

  void PlayOneShot(const engine::Sound& clip) { audioSource->PlayOnce(clip); }

 private:
  void OnWake() override;
  void OnEnabled() override { Subscribe(GameEvents<SFXEventType>::OnTrigger, &SFXPlayer::OnTriggerSFX); }
  void OnDisabled() override { Unsubscribe(GameEvents<SFXEventType>::OnTrigger); }
  void OnTriggerSFX(SFXEventType gameSound);
};

}  // namespace PipMeld
