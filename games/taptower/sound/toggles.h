/*
 * Declares the sound switch and a vibration switch that reuses its loading, saving and icon and
 * replaces just the effect.
 */
#pragma once

#include <array>

#include "engine/ui/graphic.h"
#include "games/taptower/utilities/toggle_provider.h"

namespace TapTower {

// Switches music and effects together.
class SoundToggle : public Veltrane::Utilities::ToggleProvider {
 public:
  engine::Handle<engine::Image> parentIcon;
  // Picked by ToggleIndex: 0 is the on icon, 1 the off icon.
  std::array<engine::Art, 2> onOffIcons;

  bool IsOn() const { return toggleState == Veltrane::Utilities::ToggleState::On; }

  void InitToggle() override;
  void ApplyToggle() override;
  void Toggle() override;
  void SyncToggle() override;

 private:
  // Waking already applies the stored position, so SoundManager::Instance must be set by then.
  void OnWake() override { InitToggle(); }
};

class HapticsToggle : public SoundToggle {
 public:
  void ApplyToggle() override;
};

}  // namespace TapTower
