#pragma once

#include <array>

#include "engine/scene/component.h"

namespace winghoop {

// The two effects of a streak of swishes.
class PlayerFX : public engine::Component {
 public:
  std::array<engine::Handle<engine::Object>, 2> _vfx;

  void SetActive(int vfxIndex, bool enable) { _vfx.at(vfxIndex)->SetActive(enable); }
};

// Stays upright while the ball above it spins.
class PlayerLight : public engine::Component {
  void OnFrame() override { Owner().SetRotation(engine::kNoRotation); }
};

}  // namespace winghoop
