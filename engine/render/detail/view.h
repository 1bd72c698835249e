#pragma once

#include <array>

#include "engine/render/camera.h"

namespace engine {

// A way of looking at the world, or at the screen itself, reduced to numbers.
class View {
 public:
  // From the camera's object, or from where that is drawn this frame.
  static View Of(const Camera& camera);
  static View AsDrawn(const Camera& camera);
  // In screen pixels.
  static View OfScreen();

  const Mat4& WorldToClip() const { return worldToClip_; }
  Quat Rotation() const { return rotation_; }
  float DepthOf(Vec3 point) const { return glm::dot(point - position_, forward_); }
  // The share of the screen's height that one unit covers at that point.
  float ScreensPerUnit(Vec3 point) const;
  bool Sees(const Bounds& bounds) const;

 private:
  View() = default;
  View(const Camera& camera, Vec3 position, Quat rotation);

  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  Vec3 forward_ = kForward;
  float halfHeight_ = 1;  // at a depth of 1, in perspective
  bool perspective_ = false;
  Mat4 worldToClip_{1};
  std::array<glm::vec4, 6> sides_{};
};

}  // namespace engine
