#pragma once

#include "engine/scene/component.h"

namespace SlabTower {

// The short buzz, and its setting. It belongs to the scene: on a persistent object, each reload's copy would take over
// as the instance and then die.
class VibrationManager : public engine::Component {
 public:
  static inline engine::Handle<VibrationManager> Instance;

  void StartVibration() const;
  void ToggleVibration();

 private:
  void OnEnabled() override { Instance = this; }
  void OnDisabled() override;
  void OnStart() override;

  bool _vibrationEnable = true;
};

}  // namespace SlabTower
