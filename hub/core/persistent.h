#pragma once

#include "engine/scene/component.h"

namespace hub {

// The base of the hub's singletons, which live as long as the app. Every load of the menu brings fresh copies of
// them; each calls `KeepFirstCopy(Instance)` as it wakes.
class Persistent : public engine::Component {
 protected:
  // The first copy becomes the instance and survives scene changes. A later one destroys its object and gets false.
  template <class Self>
  bool KeepFirstCopy(engine::Handle<Self>& instance) {
    if (!BecomeInstance(instance)) return false;
    Owner().Persist();
    return true;
  }
};

}  // namespace hub
