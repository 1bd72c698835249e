#pragma once

#include <algorithm>
#include <vector>

#include "engine/physics/figure.h"

namespace engine::physics {

// Finds which of some boxes meet another. They are sorted along the axis on which they are most spread out, which suits
// towers, roads and pipes, and costs so little that the index is made afresh for each step.
class BoundsIndex {
 public:
  explicit BoundsIndex(const std::vector<Bounds>& boxes);

  // Calls back with the box's place in the list given.
  template <class Visit>
  void ForEachMeeting(const Bounds& bounds, const Visit& visit) const {
    if (entries_.empty() || !Meet(bounds, whole_)) return;
    auto entry = std::ranges::lower_bound(entries_, bounds.min[axis_], {}, &Entry::furthestSoFar);
    for (; entry != entries_.end() && entry->bounds.min[axis_] <= bounds.max[axis_]; ++entry) {
      if (Meet(entry->bounds, bounds)) visit(entry->place);
    }
  }

 private:
  struct Entry {
    Bounds bounds;
    std::size_t place = 0;
    float furthestSoFar = 0;
  };

  std::vector<Entry> entries_;
  Bounds whole_;
  int axis_ = 0;
};

}  // namespace engine::physics
