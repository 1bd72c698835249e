#pragma once

#include "engine/effects/particles.h"
#include "engine/physics/collider.h"
#include "engine/scene/spawn.h"

namespace XenoVolley {

class AudioPlayer;
class CameraShake;
class LevelManager;
class ScoreKeeper;

inline constexpr char kEnemyTag[] = "Enemy";
inline constexpr char kPlayerTag[] = "Player";

// Hurts what it touches on another layer, and is spent in doing so.
class DamageDealer : public engine::Component {
 public:
  int damage = 10;

  int GetDamage() const { return damage; }
  void Hit() { Owner().Destroy(); }
};

// A bubble that keeps all hits off the ship for a while. Its object is on only meanwhile.
class Shield : public engine::Component {
 public:
  void ActivateShield(float duration);
  bool isActive() const { return shieldIsActive; }

 private:
  void OnWake() override { Owner().SetActive(false); }
  engine::Routine Hold(float duration);

  bool shieldIsActive = false;
};

class Health : public engine::Component {
 public:
  int health = 50;
  int maxHealth = 50;
  int points = 10;
  engine::Template<engine::Particles> hitEffect;
  bool applyCameraShake = false;
  engine::Handle<Shield> shield;  // the player's alone

  engine::Event<> damaged;
  engine::Event<> died;

  void TakeDamage(int damage);
  void Heal(int value) { health = std::min(health + value, maxHealth); }
  void ActivateShield(float value) { shield->ActivateShield(value); }
  int GetHealth() const { return health; }
  int GetMaxHealth() const { return maxHealth; }

 private:
  void OnWake() override;
  void OnTriggerBegin(engine::Collider& other) override;
  void PlayHitEffect() const;
  void Die();

  engine::Handle<CameraShake> _cameraShake;
  engine::Handle<AudioPlayer> _audioPlayer;
  engine::Handle<ScoreKeeper> _scoreKeeper;
  engine::Handle<LevelManager> _levelManager;
};

}  // namespace XenoVolley
