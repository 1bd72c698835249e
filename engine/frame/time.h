#pragma once

#include <cstdint>

namespace engine {

// A reading of the calendar clock.
struct WallTime {
  std::int64_t unixMillis = 0;
  int utcOffsetSeconds = 0;

  std::int64_t LocalMillis() const { return unixMillis + std::int64_t{utcOffsetSeconds} * 1000; }
};

namespace time {

inline constexpr float kStep = 0.02f;
inline constexpr float kLongestFrame = 0.1f;

// Scaled seconds since the last frame; during a physics step, the step's length.
float Delta();
float RealDelta();
// Seconds since the app started, as of this frame.
double Now();
double RealNow();
std::int64_t FrameCount();

// 0 pauses scaled time and physics. A change counts from the next frame.
float Scale();
void SetScale(float scale);

WallTime Wall();

}  // namespace time
}  // namespace engine
