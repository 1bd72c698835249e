/*
 * Sorts whatever the ring touches by its tag and passes the result on. Breakable parts score and
 * fill the goal, obstacles crash the ring through PlayerController, tokens are counted and
 * destroyed, and the end line finishes the level. Nothing counts unless GameManager says that the
 * run is on.
 */
#include "games/spiralhalo/collision.h"

#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "games/spiralhalo/audio_manager.h"
#include "games/spiralhalo/game_manager.h"
#include "games/spiralhalo/level_manager.h"
#include "games/spiralhalo/motion.h"
#include "games/spiralhalo/names.h"
#include "games/spiralhalo/obstacle.h"
#include "games/spiralhalo/player_controller.h"
#include "games/spiralhalo/score_manager.h"

namespace SpiralHalo {

using namespace engine;

namespace {

constexpr float kTokenParticleSeconds = 2;
constexpr float kFlyOffBoost = 2;

}  // namespace

void Collision::OnTriggerBegin(Collider& other) {
  // Things already marked for destruction are skipped, so that one object doesn't count twice.
  if (!Find<GameManager>()->IsRunOn() || other.Owner().IsDoomed()) return;

  if (other.HasTag(tag::kDestroyable)) {
    Break(other.Owner());
  } else if (other.HasTag(tag::kObstacle) || other.HasTag(tag::kOutsideObstacle)) {
    Get<PlayerController>()->Crash();
  } else if (other.HasTag(tag::kToken)) {
    Collect(other.Owner());
  } else if (other.HasTag(tag::kEndLine)) {
    Finish();
  }
}

void Collision::Break(Object& part) {
  part.Get<Obstacle>()->DestroyChildren();
  Find<ScoreManager>()->IncrementScore();
  Find<LevelManager>()->UpdateGoalFillAmout();
}

void Collision::Collect(Object& token) {
  Find<ScoreManager>()->IncrementToken();
  token.Destroy();
  Spawn(tokenParticle, {.position = token.Position()}).DestroyAfter(kTokenParticleSeconds);
}

void Collision::Finish() {
  Find<AudioManager>()->LevelClearedSound();
  Find<FollowPlayer>()->SetEnabled(false);

  PlayerController& ring = *Get<PlayerController>();
  // With scaling off and its place reset, the ring carries on at twice its speed while the cleared
  // panel shows.
  ring.canScale = false;
  ring.ResetPlace();
  ring.movementSpeed *= kFlyOffBoost;
  Find<GameManager>()->ClearedPanelActivation();
}

}  // namespace SpiralHalo
