#pragma once

#include <vector>

#include "engine/physics/space.h"

// Queries read the colliders themselves and not a library's world, so they never lag behind the scene.
namespace engine::physics {

// What a cast makes of a collider that it starts in.
enum class Inside { Hits, Misses };

// Both find nothing if the figure is null or a number is unsound.
Hit Cast(const Space& space, const Figure* probe, const Ray& ray, float length, const Filter& filter, Inside inside);
std::vector<Handle<Collider>> Overlap(const Space& space, const Figure* probe, Vec3 position, const Filter& filter);

}  // namespace engine::physics
