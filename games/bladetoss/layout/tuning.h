#pragma once

#include "engine/core/math.h"

// The game's sizes and weights. One unit is 100 pixels; the stages, bosses and prices are in resources/bladetoss/.
namespace BladeToss::tuning {

inline constexpr float kCameraHalfHeight = 9.6f;

// On the tallest screen the target must still lie within a throw's reach, which is 10.
inline constexpr engine::Vec2 kTargetPosition{0, 1.8f};
inline constexpr float kTargetRadius = 2.5f;

// A waiting blade stands half of this box above the view's edge. The box reaches beyond the tip, which lifts the handle
// clear of that edge.
inline constexpr engine::Vec2 kBladeBox{0.54f, 4.3f};
inline constexpr engine::Vec2 kBladeBoxCenter{0, 0.35f};

// Slots are 0.97 apart on the rim, and nothing in one may touch the next.
inline constexpr float kCoinSize = 0.92f;
inline constexpr float kCoinLift = 0.48f;
inline constexpr engine::Vec2 kSpikeOutline[] = {{-0.38f, -0.1f}, {0, 1.15f}, {0.38f, -0.1f}};

// The impulses are fixed, so these decide how things fly.
struct Weight {
  float mass = 1;
  float inertia = 1;
  float gravityScale = 1;
};

inline constexpr float kGravity = 26;
inline constexpr Weight kBlade{.mass = 0.9f, .inertia = 0.9f, .gravityScale = 1.3f};
inline constexpr Weight kSpike{.mass = 0.7f, .inertia = 1};
inline constexpr Weight kLogPiece{.mass = 1.3f, .inertia = 3};
inline constexpr Weight kCoin{.mass = 1, .inertia = 2, .gravityScale = 1.9f};
inline constexpr Weight kCoinPiece{.mass = 1.6f, .inertia = 0.5f};

inline constexpr int kInitialCoins = 0;
inline constexpr int kVideoCoins = 25;
inline constexpr float kRestartDelay = 0.2f;

}  // namespace BladeToss::tuning
