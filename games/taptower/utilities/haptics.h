#pragma once

#include <cstdint>
#include <vector>

// The phone's vibrator, behind a mute that only this game obeys.
namespace Veltrane::Utilities::Haptics {

constexpr bool IsAndroid() { return true; }
bool HasVibrator();
void Mute(bool state);

// These do nothing while muted.
void Vibrate(std::int64_t milliseconds);
void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
void Vibrate();
void Cancel();

// The plain short buzz, muted or not.
void VibrateOld();

}  // namespace Veltrane::Utilities::Haptics
