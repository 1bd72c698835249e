#pragma once

#include "engine/scene/component.h"

namespace PuddleHop {

// Trails the ball while the run is on, at the distance that it had at the start.
class CameraController : public engine::Component {
 public:
  float smoothTime = 0.2f;

  void MoveToCenter(float time);

 private:
  void OnStart() override;
  void OnFrame() override;

  engine::Vec3 velocity{0};
  float originalZDistance = 0;
};

}  // namespace PuddleHop
