#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/physics2d/physics2d.h"

namespace SkidLane {

// Follows the car without turning, and carries a collider as large as its view.
class CameraController : public engine::Component {
 public:
  engine::Handle<engine::Object> _follow;
  engine::Handle<engine::Collider2D> _colliderCamera;
  float offsetY = 1;

 private:
  void OnStart() override;
  void OnLateFrame() override;

  engine::Vec3 pos{0};
};

// Fades the ground to another colour at each level-up.
class ColorsManager : public engine::Component {
 public:
  static inline engine::Handle<ColorsManager> instance;

  std::vector<engine::Color> colors;

  engine::Color GetRandomColor() const;
  void ChangeCameraColor() { StartRoutine(Fade()); }

 private:
  void OnWake() override { instance = this; }
  engine::Routine Fade();
};

}  // namespace SkidLane
