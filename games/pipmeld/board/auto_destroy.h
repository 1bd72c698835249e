#pragma once

#include "engine/scene/component.h"

namespace PipMeld {

// Clears a short-lived effect away.
class AutoDestroy : public engine::Component {
 public:
  float lifeTime = 1;

 private:
  void OnStart() override { Owner().DestroyAfter(lifeTime); }
};

}  // namespace PipMeld
