#pragma once

#include "engine/core/math.h"

namespace StairClimb {

namespace tuning {

// A step is laid five jumps before the climber leaves it, so the least time asks for three jumps a second.
inline constexpr engine::Vec3 kFirstStep{0, -2.4f, 0};
inline constexpr float kFallTime = 4;
inline constexpr float kFallTimeMultiple = 0.85f;
inline constexpr float kMinFallTime = 1.8f;

// Taps count only between jumps, so the climber comes down briskly.
inline constexpr float kClimberGravityScale = 2;

inline constexpr int kVideoDiamonds = 10;

inline constexpr engine::Vec3 kCameraStart{0, -0.9f, -10};
inline constexpr float kViewHalfHeight = 4.2f;

}  // namespace tuning

}  // namespace StairClimb
