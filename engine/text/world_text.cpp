/*
 * Shows a text in its object's plane or turned with the view.
 */
#include "engine/text/world_text.h"

#include "engine/render/painter.h"

namespace engine {

Bounds WorldText::LocalBounds() const {
  const Rect area = layout_.PaintedArea(text, *this, {});
  if (!facesCamera) return {{area.min, 0}, {area.max, 0}};
  // Turning must not leave the bounds: an area from (-3, -1) to (1, 4) gives a reach of 5.
  const float reach = glm::length(glm::max(glm::abs(area.min), glm::abs(area.max)));
  return {Vec3(-reach), Vec3(reach)};
}

void WorldText::Draw(Painter& painter) const {
  if (facesCamera) {
    Mat4 pose = glm::scale(glm::mat4_cast(painter.ViewRotation()), Owner().WorldScale());
    pose[3] = {Owner().DrawnPosition(), 1};
    painter.SetTransform(pose);
  }
  layout_.Draw(painter, text, *this, {});
}

}  // namespace engine
