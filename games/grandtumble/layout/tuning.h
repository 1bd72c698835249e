#pragma once

#include <array>

#include "games/grandtumble/board/board.h"

namespace GrandTumble::tuning {

// The band. There are enough rows to reach from below the tallest screen to above it.
inline constexpr int kDarkRowTiles = 5;
inline constexpr int kLightRowTiles = 4;
inline constexpr int kSafeRows = 12;
inline constexpr int kFurtherRows = 40;
inline constexpr engine::Vec3 kFirstDarkRow{-1, 0, -1};
inline constexpr engine::Vec3 kFirstLightRow{-0.5f, 0, -0.5f};

// A hazard's frequency at the start, what each raise adds, and where the raises stop.
struct Ramp {
  float start;
  float increase;
  float limit;
};
inline constexpr Ramp kObstacles{0.55f, 0.04f, 0.8f};
inline constexpr Ramp kHoles{0.27f, 0.05f, 0.6f};
inline constexpr Ramp kTraps{0.33f, 0.05f, 0.7f};
inline constexpr float kCoinFrequency = 0.6f;
inline constexpr float kCleanerFrequency = 0.07f;
inline constexpr float kInvincibilityFrequency = 0.035f;

inline constexpr float kJumpSeconds = 0.26f;
inline constexpr float kObstacleMass = 0.5f;

inline constexpr int kFirstScoreTarget = 50;
inline constexpr int kFirstItemTarget = 3;
inline constexpr int kVideoCoins = 25;

// The camera has no perspective, so it can hang close behind the character. That keeps the character's lead, which
// grows with its speed, to a small part of the screen.
inline constexpr engine::Vec3 kCameraStart{-1.8f, 5.1f, -1.8f};
inline constexpr engine::Vec3 kCameraAngles{42, 45, 0};
inline constexpr float kViewHalfHeight = 8;

// The meadow through the year.
inline constexpr std::array<Board::GroundColor, 6> kMeadows = {{
    {engine::Color::Hex(0x9BDD5E), engine::Color::Hex(0x72C24C)},
    {engine::Color::Hex(0x7FDE8E), engine::Color::Hex(0x52BF72)},
    {engine::Color::Hex(0x86D97A), engine::Color::Hex(0x5DB85A)},
    {engine::Color::Hex(0x6FCF66), engine::Color::Hex(0x48AE56)},
    {engine::Color::Hex(0x6FD6A0), engine::Color::Hex(0x45B684)},
    {engine::Color::Hex(0x8CE3B0), engine::Color::Hex(0x5CC595)},
}};
inline constexpr engine::Color kTrailGlow{0.42f, 0.26f, 0.26f};
inline constexpr engine::Color kBurnt = engine::Color::Hex(0x40343A);

}  // namespace GrandTumble::tuning
