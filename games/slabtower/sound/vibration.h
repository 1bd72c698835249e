/*
 * Forwards vibration calls to the hub's device, so that its callers need not deal with that
 * themselves.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "hub/services/outside.h"

// The device's vibrator.
namespace SlabTower::Vibration {

inline void Vibrate(std::int64_t milliseconds) { hub::Device().Vibrate(milliseconds); }
inline void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  hub::Device().VibratePattern(pattern, repeat);
}
inline void Cancel() { hub::Device().CancelVibration(); }

// Both answers are constants; neither asks the device.
constexpr bool HasVibrator() { return true; }
constexpr bool isAndroid() { return true; }

}  // namespace SlabTower::Vibration
