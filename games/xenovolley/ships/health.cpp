/*
 * Decides what a hit does to a ship. A contact must pass the layer and shield checks before it
 * costs health, plays its effects and spends the dealer. At zero health the object's tag decides
 * between points for the player and the end of the game.
 */
#include "games/xenovolley/ships/health.h"

#include "engine/scene/find.h"
#include "games/xenovolley/audio_player.h"
#include "games/xenovolley/level_manager.h"
#include "games/xenovolley/scenery.h"
#include "games/xenovolley/score_keeper.h"

namespace XenoVolley {

using namespace engine;

void Shield::ActivateShield(float duration) {
  Owner().SetActive(true);
  StartRoutine(Hold(duration));
}

Routine Shield::Hold(float duration) {
  shieldIsActive = true;
  co_await RealSeconds(duration);
  shieldIsActive = false;
  Owner().SetActive(false);
}

void Health::OnWake() {
  _cameraShake = Find<CameraShake>();
  _audioPlayer = AudioPlayer::instance;
  _scoreKeeper = ScoreKeeper::instance;
  _levelManager = Find<LevelManager>();
}

void Health::OnTriggerBegin(Collider& other) {
  const Handle<DamageDealer> dealer = other.Get<DamageDealer>();
  if (!dealer || other.Owner().layer == Owner().layer || health == 0) return;
  // Returns before dealer->Hit(), so what strikes the bubble is not spent by it.
  if (shield && shield->isActive()) return _audioPlayer->PlayOnForceFieldHitSFX();

  TakeDamage(dealer->GetDamage());
  PlayHitEffect();
  _audioPlayer->PlayOnHitSFX();
  if (applyCameraShake) _cameraShake->Play();
  dealer->Hit();
}

// The object lasts to the frame's end, and a second hit meanwhile must not kill it again.
void Health::TakeDamage(int damage) {
  if (health == 0) return;
  // Stops at exactly 0, which the death checks compare with: 5 health less 10 damage gives 0, not
  // -5.
  health = std::max(health - damage, 0);
  damaged();
  if (health == 0) Die();
}

void Health::Die() {
  if (Owner().tag == kEnemyTag) {
    _audioPlayer->PlayEnemyDestroySFX();
    _scoreKeeper->ModifyScore(points);
  } else {
    _audioPlayer->PlayPlayerDestroySFX();
    _levelManager->LoadGameOver();
  }
  died();
  Owner().Destroy();
}

void Health::PlayHitEffect() const {
  Particles& effect = Spawn(hitEffect, {.position = Owner().Position()});
  // Emission time plus the longest particle life, so the last particle can fade before the object
  // goes.
  effect.Owner().DestroyAfter(effect.duration + effect.lifetime.max);
}

}  // namespace XenoVolley
