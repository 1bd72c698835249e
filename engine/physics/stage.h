#pragma once

#include <vector>

#include "engine/physics/actor.h"

namespace engine::physics {

// Who takes part in one step of the simulation: every dynamic body, and of all other solid colliders only those that
// one of them could reach. The rest cost the library nothing, however many they are and however they move.
class Stage {
 public:
  Stage(Space& space, const std::vector<Body*>& dynamicBodies, const std::vector<Presence*>& present);

  // Hands the outcome to the bodies.
  void Finish();

  std::vector<Actor> actors;  // the dynamic bodies first
  std::vector<Encounter> encounters;

 private:
  using Places = std::pair<std::size_t, std::size_t>;

  std::vector<Bounds> Reaches();
  void AddObstacles(const std::vector<Presence*>& solids, const std::vector<Bounds>& reaches);
  void AddObstacle(Presence& solid);
  bool MayHit(const Actor& mover, const Presence& solid) const;

  Space& space_;
  std::vector<std::size_t> movers_;  // the dynamic actors that have something solid
  std::vector<Places> meetings_;
};

}  // namespace engine::physics
