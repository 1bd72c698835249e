#pragma once

#include "engine/scene/component.h"

namespace bladetoss {

// The waking rule of a manager that belongs to its scene: the newcomer takes over.
template <class Self>
void ReplaceInstance(Self& manager, engine::Handle<Self>& instance) {
  if (instance) instance->Owner().DestroyNow();
  instance = &manager;
}

}  // namespace bladetoss
