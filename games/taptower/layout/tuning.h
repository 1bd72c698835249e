#pragma once

#include <array>

#include "engine/core/math.h"

namespace TapTower::layout::tuning {

inline constexpr int kTowerLayer = 8;

// The tower.
inline constexpr float kTowerSpin = 80;  // degrees per second
inline constexpr float kRingThickness = 0.3f;
inline constexpr float kPoleRadius = 0.56f;
inline constexpr float kCakeRadius = 2.3f;
inline constexpr engine::Vec3 kDebrisGravity{0, -14, 0};

// The ball. Its probe must reach further than it falls in a step, which is 0.3 at most.
inline constexpr engine::Vec3 kBallStart{0, 2.6f, -1.3f};
inline constexpr float kBallRadius = 0.42f;
inline constexpr float kProbeRadius = 0.06f;
inline constexpr float kProbeReach = 0.48f;

// The camera, on a rig that goes down with the ball.
inline constexpr engine::Vec3 kCameraPlace{0, 7.9f, -12};
inline constexpr float kCameraPitch = 28.4f;
inline constexpr float kFieldOfView = 50;

// How far under the rig a ring has to be drawn, and has to be solid.
inline constexpr float kShownDepth = 15;
inline constexpr float kSolidDepth = 1.5f;

// The levels to complete for each skin.
inline constexpr std::array kLevelPoints = {0, 1, 3, 5, 8, 12, 16, 20};

inline constexpr float kFadeSeconds = 0.45f;

}  // namespace TapTower::layout::tuning
