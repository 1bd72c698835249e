/*
 * Answers whether a box touches a tagged collider. CheckRoad carries two marker-relative corners
 * into the world and looks for road, while CheckCamera takes world corners and looks for the
 * camera. Both pass the overlapping colliders to DetectTag and keep nothing between calls.
 */
#include "games/skidlane/road/road_checker.h"

#include <algorithm>

#include "engine/physics2d/physics2d.h"
#include "games/skidlane/tags.h"

namespace SkidLane {

using namespace engine;

RoadChecker::Colliders RoadChecker::GetOverlapped(Vec2 posx, Vec2 posy, bool isinvert) const {
  // Mirroring negates x before the transform, so it flips about the marker's own axis, however the
  // marker is turned.
  const auto inWorld = [&](Vec2 corner) { return Owner().ToWorld({isinvert ? -corner.x : corner.x, corner.y, 0}); };
  return physics2d::OverlapArea(inWorld(posx), inWorld(posy));
}

bool RoadChecker::DetectTag(const Colliders& colliders, std::string_view tag, Handle<Object> exclude) {
  return std::ranges::any_of(colliders, [&](const Handle<Collider>& collider) {
    // Compared by address; a null `exclude` matches no owner.
    return collider->HasTag(tag) && &collider->Owner() != exclude.Get();
  });
}

bool RoadChecker::CheckRoad(Vec2 posx, Vec2 posy, bool isinvert, Handle<Object> exclude) const {
  return DetectTag(GetOverlapped(posx, posy, isinvert), Tags::ROAD, exclude);
}

bool RoadChecker::CheckCamera(Vec2 posx, Vec2 posy) {
  return DetectTag(physics2d::OverlapArea(posx, posy), Tags::MAIN_CAMERA, nullptr);
}

}  // namespace SkidLane
