#pragma once

#include "engine/scene/component.h"

namespace PuddleHop {

// Slides a platform or the camera sideways onto the centre line, evenly.
inline engine::Routine MovingToCenter(engine::Handle<engine::Object> object, float time) {
  const float startX = object->Position().x;
  for (float t = 0; t < time;) {
    t += engine::time::Delta();
    const engine::Vec3 here = object->Position();
    object->SetPosition({engine::Lerp(startX, 0.f, t / time), here.y, here.z});
    co_await engine::NextFrame();
  }
}

}  // namespace PuddleHop
