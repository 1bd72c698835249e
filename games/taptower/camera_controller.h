#pragma once

#include "engine/scene/component.h"

namespace TapTower {

// The camera's rig. It follows the ball down, and never back up.
class CameraController : public engine::Component {
 public:
  engine::Handle<engine::Object> followTarget;

 private:
  void OnWake() override;
  void OnStep() override;

  float _offset = 0;  // the lowest that the ball has been
  engine::Vec3 _myPosition{0};
};

}  // namespace TapTower
