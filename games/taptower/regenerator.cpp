/*
 * Fills a meter through ModifyMana and, on the first frame that finds it full, starts a routine
 * that runs the power-up down.
 */
#include "games/taptower/regenerator.h"

namespace TapTower {

void Regenerator::ModifyMana(float amount) {
  _currentAmount = std::clamp(_currentAmount + amount, Min, Max);
  OnManaChanged(_currentAmount / _initialAmount);
}

void Regenerator::OnFrame() {
  if (_isDecreasing || _currentAmount < Max) return;
  _isDecreasing = true;
  _countdown.Stop();
  _countdown = StartRoutine(CountDown());
  OnUsePowerup(true);
}

engine::Routine Regenerator::CountDown() {
  // Counts on a value of its own, so whatever ModifyMana adds meanwhile is dropped at the end. At
  // a rate of 0.25 this takes four seconds.
  float value = Max;
  while (value > Min) {
    value -= decreaseRateOnPowerup * Max * engine::time::Delta();
    OnPowerupDecrease(value / Max);
    co_await engine::NextFrame();
  }
  _currentAmount = Min;
  _isDecreasing = false;
  OnUsePowerup(false);
}

}  // namespace TapTower
