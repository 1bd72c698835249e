/*
 * Turns game events into sounds and buzzes. The vibration switch is read from storage at start and
 * kept in memory, and StartVibration consults that copy, so callers need not test the switch.
 */
#include "games/spiralorchard/menus/sound_controller.h"

#include <cstdint>

#include "hub/services/outside.h"

namespace spiralorchard {

using namespace engine;

namespace {

constexpr std::int64_t kBuzzMilliseconds = 20;

struct Vibration {
  static void Vibrate(std::int64_t milliseconds) { hub::Device().Vibrate(milliseconds); }
};

}  // namespace

void SoundController::OnStart() {
  _vibrationEnable = kVibrationState.IsOn();
  LoadSwitches();
}

void SoundController::PlayAudio(AudioType type) {
  switch (type) {
    case AudioType::Button: return PlayEffect(_buttonClip);
    case AudioType::BallBounce: return PlayEffect(_ballBounceClip);
    case AudioType::ObstacleDestroy: return PlayEffect(_obstacleDestroy);
    case AudioType::Die: return PlayEffect(_dieClip);
    case AudioType::Win: return PlayEffect(_winClip);
  }
}

bool SoundController::ToggleVibration() {
  _vibrationEnable = !_vibrationEnable;
  // Stored at once, so the controller of the next scene load starts with the same setting.
  kVibrationState.Set(_vibrationEnable);
  return _vibrationEnable;
}

void SoundController::StartVibration() const {
  if (_vibrationEnable) Vibration::Vibrate(kBuzzMilliseconds);
}

}  // namespace spiralorchard
