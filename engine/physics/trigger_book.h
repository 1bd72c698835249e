#pragma once

#include <map>
#include <vector>

#include "engine/physics/pair.h"

namespace engine::physics {

// Finds and remembers which colliders are inside which triggers. The libraries take no part beyond their shape tests.
class TriggerBook {
 public:
  // After a step, with every collider that takes part.
  void Review(const std::vector<Presence*>& present);
  // The ends, then the begins in the order they happened on the way.
  void Deliver();

 private:
  struct Overlap {
    Pair pair;
    bool confirmed = true;
  };

  struct Entry {
    Pair pair;
    float time = 0;
    bool passedThrough = false;
  };

  void Examine(Presence& a, Presence& b);
  void CloseUnconfirmed();

  std::map<Pair::Key, Overlap> overlaps_;
  std::vector<Entry> entries_;
  std::vector<Pair> exits_;
};

}  // namespace engine::physics
