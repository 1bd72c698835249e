/*
 * Sends the main camera's ray through a point of the screen and brings 2D and 3D colliders into
 * the same kind of Hit, so that their distances can be compared. PickCollider takes the nearest,
 * while PointOnCollider looks for one given collider behind others. Without a main camera both
 * return an empty result.
 */
#include "engine/ui/collider_pick.h"

#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_dispatch.h"

namespace engine {
namespace {

constexpr int kMostCollidersInFront = 16;
constexpr float kStepPastSurface = 0.01f;
constexpr float kLeastSlope = 1e-4f;

// Flat colliders are looked for where the ray crosses z = 0.
std::vector<Hit> FlatHits(const Ray& ray, LayerMask layers) {
  // A ray almost parallel to the plane would divide by nearly zero below.
  if (std::abs(ray.direction.z) < kLeastSlope) return {};
  const Vec2 point = ray.At(-ray.origin.z / ray.direction.z);
  std::vector<Hit> hits;
  for (const auto& collider : physics2d::OverlapPoint(point, {.layers = layers})) {
    const float z = collider->Owner().Position().z;
    // Measured to the object's own depth, not to z = 0: from z = -10 with a direction z of 1, an
    // object at z = 5 is 15 away.
    hits.push_back({.collider = collider, .point = {point, z}, .distance = (z - ray.origin.z) / ray.direction.z});
  }
  return hits;
}

}  // namespace

Hit PickCollider(Vec2 screenPoint) {
  const auto camera = Camera::Main();
  if (!camera) return {};
  const Ray ray = camera->RayThrough(screenPoint);
  std::vector<Hit> hits = FlatHits(ray, camera->layers);
  if (const Hit solid = physics3d::CastRay(ray, kFar, {.layers = camera->layers})) hits.push_back(solid);
  if (hits.empty()) return {};
  return std::ranges::min(hits, {}, [](const Hit& hit) {
    // False sorts before true, so at equal distance the one with a press taker wins.
    return std::pair(hit.distance, PressTakerFrom(&hit.collider->Owner()) == nullptr);
  });
}

std::optional<Vec3> PointOnCollider(const Collider& collider, Vec2 screenPoint) {
  const auto camera = Camera::Main();
  if (!camera) return std::nullopt;
  Ray ray = camera->RayThrough(screenPoint);
  const LayerMask layers = MaskOf(collider.Owner().layer);
  for (const Hit& hit : FlatHits(ray, layers)) {
    if (hit.collider.Get() == &collider) return hit.point;
  }
  // Each wrong hit restarts the ray just past that surface, or it could hit the same one again.
  // The limit ends the search.
  for (int passed = 0; passed < kMostCollidersInFront; ++passed) {
    const Hit hit = physics3d::CastRay(ray, kFar, {.layers = layers});
    if (!hit) break;
    if (hit.collider.Get() == &collider) return hit.point;
    ray.origin = hit.point + ray.direction * kStepPastSurface;
  }
  return std::nullopt;
}

}  // namespace engine
