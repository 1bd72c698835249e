#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/event.h"

namespace SkidLane {

// Stands at the exit of the last piece, and looks at what lies in the way of the next.
class RoadChecker : public engine::Component {
 public:
  using Colliders = std::vector<engine::Handle<engine::Collider>>;

  // Between two corners that are given relative to the marker, and mirrored if `isinvert`.
  Colliders GetOverlapped(engine::Vec2 posx, engine::Vec2 posy, bool isinvert) const;
  static bool DetectTag(const Colliders& colliders, std::string_view tag, engine::Handle<engine::Object> exclude);
  bool CheckRoad(engine::Vec2 posx, engine::Vec2 posy, bool isinvert, engine::Handle<engine::Object> exclude) const;
  // Between two corners in the world.
  static bool CheckCamera(engine::Vec2 posx, engine::Vec2 posy);
};

// Tells of whatever enters its trigger.
class ColliderChecker : public engine::Component {
 public:
  engine::Event<engine::Collider&> entered;

 private:
  void OnTriggerBegin(engine::Collider& other) override { entered(other); }
};

}  // namespace SkidLane
