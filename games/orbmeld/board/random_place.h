#pragma once

#include "engine/core/random.h"

namespace orbmeld {

// A point within the bounds of a spawner's setting.
template <class Setting>
engine::Vec3 RandomPlace(const Setting& setting) {
  const float x = engine::Random().Float(setting.XBoundary().x, setting.XBoundary().y);
  const float z = engine::Random().Float(setting.ZBoundary().x, setting.ZBoundary().y);
  return {x, setting.DefaultHeight(), z};
}

}  // namespace orbmeld
