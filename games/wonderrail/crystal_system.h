/*
 * Turns the crystals at a rate that does not depend on the frame time; one with a BallHitComponent
 * is announced and then despawned.
 */
#pragma once

#include "games/wonderrail/ecs/container.h"
#include "games/wonderrail/object_spawner.h"

namespace WonderRail {

// Spins the crystals, and removes those that the ball has touched.
class CrystalSystem : public Service {
 public:
  static constexpr float RotationSpeed = 60;
  // Static, so listeners can subscribe without having a CrystalSystem at hand.
  static inline engine::Event<engine::Vec3> OnTaken;

  CrystalSystem(EcsWorld& world, ObjectSpawner& spawner) : world_(world), spawner_(spawner) {}

  void Tick() override {
    for (const int crystal : world_.Filter<CrystalComponent>()) {
      engine::Object& view = ViewOf(world_, crystal);
      view.Turn({0, RotationSpeed * engine::time::Delta(), 0});
      if (!world_.Has<BallHitComponent>(crystal)) continue;
      // Raised before the despawn, while the view can still give its position.
      OnTaken(view.Position());
      spawner_.DespawnObject(crystal);
    }
  }

 private:
  EcsWorld& world_;
  ObjectSpawner& spawner_;
};

}  // namespace WonderRail
