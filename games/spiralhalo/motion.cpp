/*
 * Small behaviours for the scene: the camera follows the ring, things spin or drop out by chance,
 * passed objects are removed and shards fly apart.
 */
#include "games/spiralhalo/motion.h"

#include "engine/core/random.h"
#include "engine/frame/time.h"
#include "engine/physics3d/physics3d.h"
#include "engine/scene/find.h"
#include "games/spiralhalo/names.h"

namespace SpiralHalo {

using namespace engine;

namespace {

constexpr float kDegreesPerSecond = 150;
constexpr float kShardSeconds = 1.5f;

}  // namespace

void FollowPlayer::OnStart() {
  // The camera's starting position is itself the offset, wherever the ring is then.
  offset = Owner().Position();
  playerTransform = FindTagged(tag::kPlayer);
}

void FollowPlayer::OnLateFrame() { Owner().SetPosition(playerTransform->Position() + offset); }

void Rotation::OnFrame() { Owner().Turn(kUp * (kDegreesPerSecond * time::Delta())); }

void DestroyRandomly::OnStart() {
  // Draws 0 or 1, so each copy has an even chance.
  if (Random().Int(0, 2) == 0) Owner().Destroy();
}

void ObjectDestroyer::OnTriggerEnd(Collider& other) { other.Owner().Destroy(); }

void PlayerPieces::Explode() {
  for (Object* shard : Owner().ChildList()) {
    shard->Get<Body3D>()->AddExplosionForce(explosionForce, Owner().Position(), explosionRadius, explosionUpward);
  }
  Owner().DestroyAfter(kShardSeconds);
}

}  // namespace SpiralHalo
