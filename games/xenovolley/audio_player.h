/*
 * Offers one method per sound event, each pairing a clip with its volume and passing it to Play or
 * PlayLaser. PlayLaser adds a second switch, so laser sounds can be silenced while the others go
 * on.
 */
#pragma once

#include "engine/audio/audio.h"

namespace XenoVolley {

// The music and all the effects, for one visit to the game. Its switches are not stored.
class AudioPlayer : public engine::Component {
 public:
  static inline engine::Handle<AudioPlayer> instance;

  engine::Handle<engine::Speaker> music;
  engine::Handle<engine::Speaker> effects;
  engine::Sound shootingSFX, enemyShootingSFX, onHitSFX, onForceFieldHitSFX, playerDestroyedSFX, enemyDestroyedSFX;
  engine::Sound pickupSFX, boostSFX, weaponsTierUpgradeSFX;

  // Shared by the player's and the enemies' shots, as onHitVolume is by both kinds of hit and
  // pickupSFXVolume by pickups and boosts.
  float shootingFXVolume = 0.25f;
  float onHitVolume = 0.25f;
  float playerDestroyedVolume = 0.75f;
  float enemyDestroyedVolume = 0.25f;
  float pickupSFXVolume = 0.25f;
  float weaponsTierUpgradeSFXVolume = 0.25f;

  bool isAudioEnabled = true;
  bool isLaserSoundsEnabled = true;

  void PlayShootingFX() { PlayLaser(shootingSFX, shootingFXVolume); }
  void PlayEnemyShootingFX() { PlayLaser(enemyShootingSFX, shootingFXVolume); }
  // Counts as a laser sound and goes quiet with them, unlike the force field's hit below.
  void PlayOnHitSFX() { PlayLaser(onHitSFX, onHitVolume); }
  void PlayOnForceFieldHitSFX() { Play(onForceFieldHitSFX, onHitVolume); }
  void PlayPlayerDestroySFX() { Play(playerDestroyedSFX, playerDestroyedVolume); }
  void PlayEnemyDestroySFX() { Play(enemyDestroyedSFX, enemyDestroyedVolume); }
  void PlayPickupSFX() { Play(pickupSFX, pickupSFXVolume); }
  void PlayBoostSFX() { Play(boostSFX, pickupSFXVolume); }
  void PlayWeaponsTierUpgradeSFX() { Play(weaponsTierUpgradeSFX, weaponsTierUpgradeSFXVolume); }

  // The sound button.
  void SetAudio();
  // One way: no method here turns them on again.
  void DisableLaserSounds() { isLaserSoundsEnabled = false; }

 private:
  void OnWake() override;
  void Play(const engine::Sound& clip, float volume);
  void PlayLaser(const engine::Sound& clip, float volume);
};

}  // namespace XenoVolley
