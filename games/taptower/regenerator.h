#pragma once

#include "engine/scene/component.h"

namespace TapTower {

// The power meter. Once full, it runs the power-up and empties.
class Regenerator : public engine::Component {
 public:
  static constexpr float Min = 0;
  static constexpr float Max = 100;

  float decreaseRateOnPowerup = 0.25f;  // 0 to 1, of the whole meter each second

  engine::Event<float> OnManaChanged;
  engine::Event<float> OnPowerupDecrease;
  engine::Event<bool> OnUsePowerup;

  void ModifyMana(float amount);

 private:
  void OnFrame() override;
  engine::Routine CountDown();

  float _initialAmount = Max;
  float _currentAmount = Min;
  bool _isDecreasing = false;
  engine::RoutineHandle _countdown;
};

}  // namespace TapTower
