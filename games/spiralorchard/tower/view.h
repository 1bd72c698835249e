#pragma once

#include "engine/render/camera.h"

namespace spiralorchard {

// Follows the ball down, and never up.
class CameraFollow : public engine::Component {
 public:
  float _smoothTime = 0.45f;
  float _offsetY = 2;
  engine::Handle<engine::Object> _ball;
  engine::Handle<engine::Object> _target;  // marks the lowest that the ball has been

 private:
  void OnWake() override { Owner().SetStepSmoothing(true); }
  void OnFrame() override;
  void OnStep() override;

  engine::Vec3 _currentVelocity{0};
};

// Gives each tower a pastel sky of its own.
class RandomSkyboxColor : public engine::Component {
 public:
  engine::Handle<engine::Camera> _skyboxMat;

 private:
  void OnStart() override;
};

}  // namespace spiralorchard
