#pragma once

#include "engine/scene/component.h"

namespace StairClimb {

// Follows the climber upwards, and never down.
class CameraFollow : public engine::Component {
 private:
  void OnFrame() override;
  void OnStep() override;

  engine::Handle<engine::Object> target;
  engine::Vec3 offset{0};
  engine::Vec2 velocity{0};
};

}  // namespace StairClimb
