#pragma once

#include "engine/scene/component.h"

namespace PuddleHop {

// The waking rule of the game scene's managers: the newest takes over, and an older one's object goes at once.
template <class Self>
void TakeOver(Self& newcomer, engine::Handle<Self>& instance) {
  if (instance) instance->Owner().DestroyNow();
  instance = newcomer;
}

}  // namespace PuddleHop
