#pragma once

#include "engine/scene/component.h"
#include "hub/core/loader/dont_destroy_destroyer.h"

namespace kits {

// The waking rule of a manager that lasts for one visit to its game. The first copy becomes the instance, and survives
// the game's own scene loads until the return to the menu. A later one destroys its object at once and gets false.
template <class Self>
bool KeepForVisit(Self& manager, engine::Handle<Self>& instance) {
  if (instance && !instance->Owner().IsDoomed()) {
    manager.Owner().DestroyNow();
    return false;
  }
  instance = &manager;
  manager.Owner().Persist();
  hub::DontDestroyDestroyer::Instance->AddChild(manager.Owner());
  return true;
}

// The waking rule of a manager that belongs to its scene: the newest takes over, and an older one's object goes at
// once.
template <class Self>
void TakeOver(Self& newcomer, engine::Handle<Self>& instance) {
  if (instance) instance->Owner().DestroyNow();
  instance = newcomer;
}

}  // namespace kits
