/*
 * Holds a two-way switch as an index and a matching state, and leaves loading, saving and the
 * effect to derived classes.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Veltrane::Utilities {

enum class ToggleState { On, Off };

// A stored switch with two positions.
class ToggleProvider : public engine::Component {
 public:
  int ToggleIndex = 0;
  ToggleState toggleState = ToggleState::On;
  std::string saveString;

  virtual void InitToggle() = 0;
  virtual void ApplyToggle() = 0;
  // Turns 0 into 1 and 1 into 0. The state lags behind until SyncToggle runs.
  virtual void Toggle() { ToggleIndex = (ToggleIndex + 1) % 2; }

  virtual void SyncToggle() {
    toggleState = ToggleIndex == 0 ? ToggleState::On : ToggleState::Off;
    ApplyToggle();
  }
};

}  // namespace Veltrane::Utilities
