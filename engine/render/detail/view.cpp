/*
 * Reduces a camera's pose and lens to a world-to-clip matrix and six bounding planes. Of and
 * AsDrawn differ only in the pose that they pass to the constructor, which builds the matrix first
 * and then reads the planes from it. A finished view keeps no link to its camera.
 */
#include "engine/render/detail/view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr float kNearestPerspectivePlane = 0.01f;
// Closer than this, things are given no more detail.
constexpr float kNearestDetailDepth = 0.3f;

Mat4 ProjectionOf(const Camera& camera) {
  const Vec2 half = camera.HalfView();
  if (camera.orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, camera.nearPlane, camera.farPlane);
  // With a near plane of 0 every depth would land on the far plane.
  const float nearPlane = std::max(camera.nearPlane, kNearestPerspectivePlane);
  Mat4 projection(0);
  projection[0][0] = 1 / half.x;
  projection[1][1] = 1 / half.y;
  projection[2][2] = (camera.farPlane + nearPlane) / (camera.farPlane - nearPlane);
  projection[2][3] = 1;
  projection[3][2] = -2 * camera.farPlane * nearPlane / (camera.farPlane - nearPlane);
  return projection;
}

}  // namespace

View::View(const Camera& camera, Vec3 position, Quat rotation)
    : position_(position),
      rotation_(rotation),
      forward_(rotation * kForward),
      halfHeight_(camera.HalfView().y),
      perspective_(!camera.orthographic),
      worldToClip_(ProjectionOf(camera) * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position)) {
  // A point is inside when -w <= x, y, z <= w in clip space, so each plane is the last row plus or
  // minus another. The transpose is there because glm indexes by column.
  const Mat4 rows = glm::transpose(worldToClip_);
  for (int axis = 0; axis < 3; ++axis) {
    sides_[2 * axis] = rows[3] + rows[axis];
    sides_[2 * axis + 1] = rows[3] - rows[axis];
  }
}

View View::Of(const Camera& camera) { return {camera, camera.Owner().Position(), camera.Owner().Rotation()}; }

View View::AsDrawn(const Camera& camera) {
  const Mat4 pose = camera.Owner().DrawnMatrix();
  if (pose == camera.Owner().Matrix()) return Of(camera);
  return {camera, pose[3], Facing(pose[2], pose[1])};
}

View View::OfScreen() {
  const Vec2 size = screen::Size();
  View view;
  view.halfHeight_ = size.y / 2;
  view.worldToClip_ = glm::ortho(0.f, size.x, 0.f, size.y);
  // Drops z, so that it cannot push anything out of the depth range. sides_ stays all zero here,
  // which makes Sees true for everything.
  view.worldToClip_[2][2] = 0;
  return view;
}

float View::ScreensPerUnit(Vec3 point) const {
  // With a half height of 0.5 in perspective, a unit at depth 4 covers 0.5 / (0.5 * 4) = 0.25 of
  // the screen. Points behind the camera count as being at the nearest detail depth.
  return 0.5f / (halfHeight_ * (perspective_ ? std::max(DepthOf(point), kNearestDetailDepth) : 1));
}

bool View::Sees(const Bounds& bounds) const {
  const glm::vec4 center(bounds.Center(), 1);
  const Vec3 reach = glm::abs(bounds.Size()) / 2.f;
  return std::ranges::all_of(sides_, [&](const glm::vec4& side) {
    // Tests the corner farthest along the plane's normal. A box is refused only if it lies wholly
    // beyond one plane, so one just outside a corner of the view may still pass.
    return glm::dot(side, center) + glm::dot(glm::abs(Vec3(side)), reach) >= 0;
  });
}

}  // namespace engine
