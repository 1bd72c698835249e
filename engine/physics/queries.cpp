/*
 * Casts and overlap tests go through the space's presences from the oldest on, with cheap tests
 * before exact ones. Admits comes first, because its call to Follow refreshes the bounds, figure
 * and pose that the later steps read. A cast then narrows its way to the stretch near a collider's
 * bounds and lets FirstImpact sweep the probe along that.
 */
#include "engine/physics/queries.h"

namespace engine::physics {
namespace {

constexpr float kBoundsSlack = 0.01f;

bool Admits(const Filter& filter, Presence& presence) {
  const Object& owner = presence.collider.Owner();
  return (filter.layers & MaskOf(owner.layer)) && (filter.triggers || !presence.collider.isTrigger) &&
         presence.Follow();
}

bool Ignores(const Filter& filter, const Presence& presence) {
  return filter.ignored && presence.collider.Owner().IsWithin(*filter.ignored);
}

// The distances between which a ray is inside a box.
struct Stretch {
  float from;
  float to;
};

std::optional<Stretch> StretchInside(const Bounds& bounds, const Ray& ray, float length) {
  Stretch stretch{0, length};
  for (int axis = 0; axis < 3; ++axis) {
    const float low = bounds.min[axis] - ray.origin[axis];
    const float high = bounds.max[axis] - ray.origin[axis];
    const float pace = ray.direction[axis];
    // The ray runs parallel to these two sides, so it is between them all along or not at all, and
    // dividing by 0 would give infinities or NaN.
    if (pace == 0) {
      if (low > 0 || high < 0) return std::nullopt;
      continue;
    }
    // A ray from 0 with pace 1 enters a box from 2 to 4 at 2 and leaves at 4. A negative pace
    // swaps the sides, hence min and max.
    stretch.from = std::max(stretch.from, std::min(low / pace, high / pace));
    stretch.to = std::min(stretch.to, std::max(low / pace, high / pace));
    if (stretch.from > stretch.to) return std::nullopt;
  }
  return stretch;
}

}  // namespace

Hit Cast(const Space& space, const Figure* probe, const Ray& given, float length, const Filter& filter, Inside inside) {
  Hit nearest;
  // The length test is written as a negation so that NaN is refused too.
  if (!probe || !IsSound(given.origin) || !IsSound(given.direction) || !(length >= 0)) return nearest;
  const Ray ray{given.origin, Normalized(given.direction)};
  length = ray.direction == Vec3(0) ? 0 : std::min(length, kFar);
  const float margin = probe->Radius() + kBoundsSlack;

  for (Presence* presence : space.Presences()) {
    if (!Admits(filter, *presence)) continue;
    const auto stretch = StretchInside(Grown(presence->bounds, margin), ray, length);
    if (!stretch || Ignores(filter, *presence)) continue;

    const auto impact = FirstImpact({*probe, {ray.At(stretch->from)}, {ray.At(stretch->to)}},
                                    {*presence->figure, presence->pose, presence->pose});
    if (!impact) continue;
    // Impact time is a share of the stretch: 0.5 between 2 and 4 is a distance of 3.
    const float distance = Mix(stretch->from, stretch->to, impact->time);
    if (distance == 0 && inside == Inside::Misses) continue;
    // Of two that are hit together, as at a seam, the older always wins.
    if (nearest && distance > nearest.distance - kTouchGap) continue;
    const bool isRay = probe->Radius() < kBoundsSlack;
    nearest = {presence->collider, isRay ? ray.At(distance) : impact->point, impact->normal, distance};
    length = distance;
  }
  return nearest;
}

std::vector<Handle<Collider>> Overlap(const Space& space, const Figure* probe, Vec3 position, const Filter& filter) {
  std::vector<Handle<Collider>> found;
  if (!probe || !IsSound(position)) return found;
  const Pose pose{position};
  // Grown by the gap that AreWithin allows, or a collider that just touches would be dropped here.
  const Bounds bounds = Grown(probe->LooseBounds(pose), kTouchGap);
  for (Presence* presence : space.Presences()) {
    if (!Admits(filter, *presence) || !Meet(bounds, presence->bounds) || Ignores(filter, *presence)) continue;
    if (AreWithin(kTouchGap, *probe, pose, *presence->figure, presence->pose)) found.emplace_back(presence->collider);
  }
  return found;
}

}  // namespace engine::physics
