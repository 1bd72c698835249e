/*
 * Works out how much space a sprite takes and hands its rectangle and paint to the painter, with a
 * separate path for sprites that turn to the camera.
 */
#include "engine/render/sprite.h"

#include "engine/render/painter.h"

namespace engine {

Bounds Sprite::LocalBounds() const {
  const Rect area = Area();
  return Bounds::Around({area.Center(), 0}, {glm::abs(size) + softness, 0});
}

Bounds Sprite::WorldBounds() const {
  if (!facesCamera) return Drawable::WorldBounds();
  const Bounds local = LocalBounds();
  // The farthest corner from the pivot sets the reach, so the box holds the sprite however it
  // turns: 2 by 2 with pivot (0, 0) and no softness reaches 2.83.
  const float reach = glm::length(glm::max(-local.min, local.max) * Owner().WorldScale());
  return Bounds::Around(Owner().Position(), Vec3(2 * reach));
}

void Sprite::Draw(Painter& painter) const {
  if (facesCamera) {
    Mat4 pose = glm::mat4_cast(painter.ViewRotation());
    for (int axis = 0; axis < 3; ++axis) pose[axis] *= Owner().WorldScale()[axis];
    pose[3] = {Owner().DrawnPosition(), 1};
    painter.SetTransform(pose);
  }
  painter.Fill(Area(), *this);
}

}  // namespace engine
