#pragma once

#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"

namespace PipMeld {

struct MouseInput {
  engine::Handle<engine::Camera> camera;

  bool IsLeftButtonDown() const { return engine::input::Held(); }

  template <class T>
  bool TryGetHitObject(engine::Handle<T>& hit) const {
    const auto under = engine::physics2d::OverlapPoint(camera->ScreenToWorld(engine::input::Position()));
    hit = under.empty() ? nullptr : under.front()->Owner().GetInParents<T>();
    return static_cast<bool>(hit);
  }
};

// A new press: a finger still down from the last turn does not count.
inline engine::Wait WaitForInput() { return engine::Until(engine::input::Pressed); }

}  // namespace PipMeld
