#pragma once

#include <array>
#include <limits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "games/puddlehop/track/moving_platform_config.h"

namespace PuddleHop::tuning {

// The ball rests at the origin. What can hit it is smaller than it looks, and what it can land on is larger.
inline constexpr float kBallRadius = 0.6f;
inline constexpr float kBallReach = 0.4f;
inline constexpr float kPadHeight = -kBallRadius;
inline constexpr float kWaterHeight = kPadHeight - 0.26f;
inline constexpr float kPadRadius = 1.8f;
inline constexpr float kPadReach = 2.05f;
inline constexpr float kCenterRadius = 0.5f;
inline constexpr float kMarkerOffset = 1.3f;
inline constexpr float kCoinReach = 0.55f;
inline constexpr float kObstacleReach = 0.28f;

inline constexpr engine::Vec3 kCameraStart{0, 6.7f, -10.3f};
inline constexpr float kCameraPitch = 21;
inline constexpr float kFieldOfView = 58;

inline constexpr int kInitialCoins = 0;
inline constexpr int kVideoCoins = 25;
inline constexpr int kFirstScoreTarget = 100;
inline constexpr int kFirstPerfectTarget = 15;
inline constexpr float kRestartDelay = 0.2f;

inline constexpr std::array kPadColors = {
    engine::Color::Hex(0x9BEB4F), engine::Color::Hex(0xFF9CC4), engine::Color::Hex(0xFFE566),
    engine::Color::Hex(0xC6A6FF), engine::Color::Hex(0xFFB070), engine::Color::Hex(0xD6FF8A),
    engine::Color::Hex(0xF0A8FF), engine::Color::Hex(0xFFCDB8),
};

// The track runs this many platforms ahead of the ball, each made when the ball lands and met that many hops later.
// The starting ones are straight, so a ball that nobody steers lands them all in the middle, 2 + 3 + 4 + 5 = 14 points,
// then one on each of the first band's two and falls at 16. A revive sets it and the platforms ahead in the middle, and
// the first of those pays 2: the platform made then, at 18, must still lie out of its reach. A longer start would carry
// the ball through the bands below before their platforms came.
inline constexpr int kPadsAhead = 4;
inline constexpr int kPadSpacing = 5;

// A sliding band's amounts are positive, so its still platforms all lie to the right: such bands take turns with ones
// that use both sides. The first band's platforms lie off the middle, so that only a steered ball lands them perfectly.
inline std::vector<MovingPlatformConfig> Bands() {
  using enum kits::LerpType;
  const std::vector gentle{Liner, EaseInOutQuad};
  const std::vector lively{Liner, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInOutCubic};
  constexpr int kEndless = std::numeric_limits<int>::max();
  // clang-format off
  return {
      // scores       coin   thorns slides  amount       speed
      {0,   9,        0.6f,  0,     0,      0.6f,  1.5f},
      {9,   19,       0.6f,  0,     0,      2.15f, 2.4f},  // out of reach of a ball that nobody steers
      {19,  30,       0.6f,  0,     0,      -0.8f, 1.8f},
      {30,  100,      0.55f, 0.12f, 0,      -1.9f, 1.9f},
      {100, 200,      0.55f, 0.15f, 0.55f,  1,     1.7f, 0.6f, 1,    gentle},
      {200, 380,      0.5f,  0.3f,  0,      -2.2f, 2.2f},
      {380, 600,      0.5f,  0.3f,  0.65f,  1.2f,  2,    0.8f, 1.3f, lively},
      {600, 900,      0.5f,  0.45f, 0,      -2.4f, 2.4f},
      {900, kEndless, 0.5f,  0.45f, 0.8f,   1.3f,  2.2f, 1,    1.6f, lively},
  };
  // clang-format on
}

}  // namespace PuddleHop::tuning
