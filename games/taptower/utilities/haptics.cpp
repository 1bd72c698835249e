/*
 * Sends buzzes to the device through one shared state, made on first use, that also holds the
 * mute. The calls that obey the mute ask HasVibrator first, and the plain Vibrate does so through
 * the timed one.
 */
#include "games/taptower/utilities/haptics.h"

#include "engine/frame/system.h"
#include "hub/services/outside.h"

namespace Veltrane::Utilities::Haptics {
namespace {

constexpr std::int64_t kPlainBuzzMillis = 250;

// Set up on first use.
struct State {
  State() { Vibrator.InitializeVibration(); }

  // Members are set before the constructor's body runs, so the device is bound when
  // InitializeVibration is called.
  platform::Device& Vibrator = hub::Device();
  bool IsMuteVibration = false;
};

State& Shared() { return engine::AppWide<State>(); }

}  // namespace

// Answers from the mute flag alone; the device is not asked.
bool HasVibrator() { return !Shared().IsMuteVibration; }

void Mute(bool state) { Shared().IsMuteVibration = state; }

void Vibrate(std::int64_t milliseconds) {
  if (HasVibrator()) Shared().Vibrator.Vibrate(milliseconds);
}

void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  if (HasVibrator()) Shared().Vibrator.VibratePattern(pattern, repeat);
}

void Vibrate() { Vibrate(kPlainBuzzMillis); }

void Cancel() {
  if (HasVibrator()) Shared().Vibrator.CancelVibration();
}

void VibrateOld() { Shared().Vibrator.Vibrate(kPlainBuzzMillis); }

}  // namespace Veltrane::Utilities::Haptics
