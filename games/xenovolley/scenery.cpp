/*
 * Shakes the camera around its resting place, and moves backgrounds by sliding an object or by
 * scrolling its material.
 */
#include "games/xenovolley/scenery.h"

namespace XenoVolley {

using namespace engine;

Routine CameraShake::Shake() {
  for (float remaining = shakeDuration; remaining > 0; remaining -= time::Delta()) {
    // A game that stands still does not tremble.
    if (time::Delta() > 0) Owner().SetPosition(initialPosition + Vec3(dice_.InCircle() * shakeMagnitude, 0));
    co_await FrameEnd();
  }
  Owner().SetPosition(initialPosition);
}

void SpriteScroller::OnFrame() {
  const Vec2 position = Owner().Position2D();
  const bool atEnd = position.y <= maxScrollLength;
  Owner().SetPosition({atEnd ? initialPosition : position - Vec2(0, scrollSpeed * time::Delta()), 0});
}

void MaterialScroller::OnFrame() {
  offset = scrollSpeed * time::Delta();
  // Keeping only the fraction stops the scroll from growing until floats lose precision: 1.02
  // becomes 0.02, which looks the same on a tiling.
  _material->scroll = glm::fract(_material->scroll + offset);
}

}  // namespace XenoVolley
