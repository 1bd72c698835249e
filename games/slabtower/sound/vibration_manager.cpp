/*
 * Buzzes for 20 milliseconds if the setting, cached at the start and saved on each toggle, is on.
 */
#include "games/slabtower/sound/vibration_manager.h"

#include "games/slabtower/save_data.h"
#include "games/slabtower/sound/vibration.h"

namespace SlabTower {
namespace {

constexpr int kBuzzMilliseconds = 20;

}  // namespace

void VibrationManager::OnDisabled() {
  // Another copy may have taken over already, and its handle must stay.
  if (Instance.Get() == this) Instance = nullptr;
}

void VibrationManager::OnStart() { _vibrationEnable = SaveData::GetVibrateState(); }

void VibrationManager::StartVibration() const {
  if (_vibrationEnable) Vibration::Vibrate(kBuzzMilliseconds);
}

void VibrationManager::ToggleVibration() {
  _vibrationEnable = !_vibrationEnable;
  SaveData::SetVibrateState(_vibrationEnable);
}

}  // namespace SlabTower
