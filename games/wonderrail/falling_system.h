#pragma once

#include "engine/physics3d/physics3d.h"
#include "games/wonderrail/ecs/container.h"
#include "games/wonderrail/object_spawner.h"

namespace WonderRail {

// Releases things to gravity when their delay is up, and removes them once they are out of sight.
class FallingSystem : public Service {
 public:
  FallingSystem(EcsWorld& world, ObjectSpawner& spawner) : world_(world), spawner_(spawner) {}

  void Tick() override {
    for (const int entity : world_.Filter<FallingComponent>()) {
      FallingComponent& fall = world_.Get<FallingComponent>(entity);
      fall.FallingDelay -= engine::time::Delta();
      if (fall.FallingDelay <= 0 && !fall.Falling) {
        Release(ViewOf(world_, entity));
        fall.Falling = true;
      }
      if (fall.FallingDelay <= -kFallSeconds) spawner_.DespawnObject(entity);
    }
  }

 private:
  static constexpr float kFallSeconds = 2;

  static void Release(engine::Object& view) {
    for (const auto& body : view.GetAllInChildren<engine::Body3D>()) body->SetKind(engine::BodyKind::Dynamic);
  }

  EcsWorld& world_;
  ObjectSpawner& spawner_;
};

}  // namespace WonderRail
