#pragma once

#include "games/wonderrail/ecs/container.h"
#include "games/wonderrail/ecs/ecs_world.h"

namespace WonderRail {

// Ticks last, so that an event record is seen for one frame only.
template <class T>
class DeleteEventsSystem : public Service {
 public:
  explicit DeleteEventsSystem(EcsWorld& world) : world_(world) {}

  void Tick() override {
    for (const int entity : world_.Filter<T>()) world_.Remove<T>(entity);
  }

 private:
  EcsWorld& world_;
};

}  // namespace WonderRail
