#pragma once

#include <utility>

#include "engine/physics/presence.h"

namespace engine::physics {

// Two colliders that have met, the older first. It may outlive them.
class Pair {
 public:
  using Key = std::pair<std::uint64_t, std::uint64_t>;

  Pair(Presence& a, Presence& b) : first_(a.id < b.id ? a : b), second_(a.id < b.id ? b : a) {}

  static Key KeyOf(const Presence& a, const Presence& b) { return std::minmax(a.id, b.id); }

  bool IsAlive() const { return first_.collider && second_.collider; }
  // Neither has been switched off or destroyed since they met.
  bool IsUnbroken() const {
    return IsAlive() && First().switches == first_.switches && Second().switches == second_.switches;
  }

  // Only while the pair is alive.
  Presence& First() const { return *first_.presence; }
  Presence& Second() const { return *second_.presence; }

 private:
  struct Side {
    explicit Side(Presence& of) : collider(of.collider), presence(&of), switches(of.switches) {}

    Handle<Collider> collider;
    Presence* presence;
    std::uint32_t switches;
  };

  Side first_;
  Side second_;
};

}  // namespace engine::physics
