/*
 * Sorts boxes by their lower ends along the longest axis of their joint bounds.
 */
#include "engine/physics/bounds_index.h"

namespace engine::physics {

BoundsIndex::BoundsIndex(const std::vector<Bounds>& boxes) {
  if (boxes.empty()) return;
  whole_ = boxes.front();
  entries_.reserve(boxes.size());
  for (const Bounds& box : boxes) {
    whole_ = Joined(whole_, box);
    entries_.push_back({.bounds = box, .place = entries_.size()});
  }

  const Vec3 size = whole_.Size();
  for (int axis = 1; axis < 3; ++axis) {
    if (size[axis] > size[axis_]) axis_ = axis;
  }
  std::ranges::stable_sort(entries_, {}, [this](const Entry& entry) { return entry.bounds.min[axis_]; });

  // This running maximum never falls, so it can be searched by halves. Boxes 0 to 9 and 1 to 2
  // both store 9, so a search from 5 still reaches the first.
  float furthest = whole_.min[axis_];
  for (Entry& entry : entries_) entry.furthestSoFar = furthest = std::max(furthest, entry.bounds.max[axis_]);
}

}  // namespace engine::physics
