#pragma once

#include <functional>
#include "games/wonderrail/ecs/container.h"
#include "games/wonderrail/ecs/ecs_world.h"

namespace WonderRail {

// Runs systems that need nothing but the world.
struct EcsSystems {
  EcsWorld& world;
  std::vector<std::function<void(EcsWorld&)>> systems;

  void Run() {
    for (const auto& system : systems) system(world);
  }
};

// Keeps the world's runner, which is empty while all the rules are services.
class EcsStartup : public Service {
 public:
  explicit EcsStartup(EcsWorld& world) : world_(world) {}

  void Initialize() override { systems_.emplace(world_); }
  void LateTick() override { systems_->Run(); }
  void Dispose() override { systems_.reset(); }

 private:
  EcsWorld& world_;
  std::optional<EcsSystems> systems_;
};

}  // namespace WonderRail
