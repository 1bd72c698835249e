/*
 * Converts points between the world, the viewport and the screen's pixels. Both directions rest on
 * HalfView, and the pixel versions only rescale the viewport ones.
 */
#include "engine/render/camera.h"

#include "engine/render/detail/stage.h"
#include "engine/render/screen.h"

namespace engine {

Camera::Camera() { SystemOf<Stage>().Add(*this); }

Handle<Camera> Camera::Main() {
  const auto cameras = SystemOf<Stage>().Cameras();
  return cameras.empty() ? nullptr : cameras.front();
}

Vec2 Camera::HalfView(float depth) const {
  const Vec2 size = screen::Size();
  // At 60 degrees and depth 10 this is tan(30°) * 10, about 5.77.
  float half = orthographic ? halfHeight : std::tan(Radians(fieldOfView / 2)) * depth;
  // The screen's height then cancels out of the width, leaving half * size.x / kLeastHeight.
  if (keepsWidth) half *= size.y / screen::kLeastHeight;
  return {half * size.x / size.y, half};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 seen = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
  const Vec2 half = HalfView(seen.z);
  // In perspective the view shrinks to nothing at depth 0; the centre stands in for a division by
  // zero.
  return {half.y == 0 ? Vec2(0.5f) : Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(screen::Size(), 1); }

Vec3 Camera::ViewportToWorld(Vec2 point, float depth) const {
  return Owner().Position() + Owner().Rotation() * Vec3((point * 2.f - 1.f) * HalfView(depth), depth);
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float depth) const { return ViewportToWorld(pixel / screen::Size(), depth); }

Ray Camera::RayThrough(Vec2 pixel) const {
  // HalfView at its default depth of 1 gives the sideways offset per unit forward.
  const Vec2 slope = orthographic ? Vec2(0) : (pixel / screen::Size() * 2.f - 1.f) * HalfView();
  return {ScreenToWorld(pixel, nearPlane), Owner().Rotation() * glm::normalize(Vec3(slope, 1))};
}

}  // namespace engine
