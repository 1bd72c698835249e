#pragma once

#include "engine/scene/component.h"

namespace BoundlessTileGrid {

// One of the scene's managers, reached through `ins`.
template <class Self>
class Manager : public engine::Component {
 public:
  static inline engine::Handle<Self> ins;

 protected:
  void OnWake() override {
    if (!ins) ins = static_cast<Self*>(this);
  }
};

}  // namespace BoundlessTileGrid
