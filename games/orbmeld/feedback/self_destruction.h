/*
 * Gives an object a limited life: enabling starts a countdown routine, whose end either
 * deactivates the object, so that it can be switched on again, or removes it for good.
 */
#pragma once

#include "engine/scene/component.h"

namespace orbmeld {

// Hides or destroys its object some time after each switching on.
class SelfDestruction_OM : public engine::Component {
 public:
  enum class DestructionType { Hide, Destroy };

  // A negative delay counts as none: -2 is stored as 0.
  explicit SelfDestruction_OM(DestructionType type = DestructionType::Hide, float delay = 5)
      : destructionType(type), destructionDelayTime(std::max(delay, 0.f)) {}

 private:
  void OnEnabled() override { StartRoutine(CountDown()); }

  engine::Routine CountDown() {
    co_await engine::Seconds(destructionDelayTime);
    if (destructionType == DestructionType::Hide) {
      Owner().SetActive(false);
    } else {
      Owner().Destroy();
    }
  }

  DestructionType destructionType;
  float destructionDelayTime;
};

}  // namespace orbmeld
