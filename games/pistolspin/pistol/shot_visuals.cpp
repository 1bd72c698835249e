/*
 * Puts the visuals of a shot in place: SpawnFrom creates each at the pose of bulletPlace.
 */
#include "games/pistolspin/pistol/shot_visuals.h"

#include "engine/effects/particles.h"
#include "engine/scene/find.h"
#include "games/pistolspin/names.h"

namespace PistolSpin {

using namespace engine;

void SpawnBullet::SpawnFrom(Opening opening, const Template<>& visual) {
  if (!Owner().Child(opening)->IsActive()) return;
  Spawn(visual, {.position = bulletPlace->Position(), .rotation = bulletPlace->Rotation()});
}

void BulletShellFly::OnStart() {
  // If no port is tagged, the shell stays where it was spawned and its particles still play.
  if (const Handle<Object> port = FindTagged(tag::kShellPlace)) {
    Owner().SetPosition(port->Position());
    Owner().SetRotation(port->Rotation());
  }
  Get<Particles>()->Play();
}

}  // namespace PistolSpin
