#pragma once

#include "engine/frame/lifecycle.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace RicochetCourt {

// Leads from the game's first scene to the pitch.
class InitManager : public engine::Component {
 private:
  static constexpr float kDelay = 0.05f;

  void OnStart() override {
    engine::lifecycle::SetFrameRate(engine::lifecycle::kHighestFrameRate);
    CallAfter(kDelay, [] { engine::scenes::Load("Game"); });
  }
};

}  // namespace RicochetCourt
