#pragma once

#include "engine/scene/component.h"

namespace PistolSpin {

// Follows the pistol up and never down. It is enabled only while a run is going.
class CameraMovement : public engine::Component {
 public:
  static constexpr float kDepth = -1;

  float smoothSpeed = 0.125f;
  float horizontalResolution = 550;  // the view's width, in hundredths of a unit
  engine::Handle<engine::Object> target;
  engine::Vec3 offSet{0};

 private:
  void OnStart() override;
  void OnLateFrame() override;
  void FitWidth();
};

}  // namespace PistolSpin
