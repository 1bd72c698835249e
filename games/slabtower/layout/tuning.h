#pragma once

#include <array>

#include "engine/core/math.h"
#include "games/slabtower/gradient_data.h"

// The numbers that decide how the game plays and looks.
namespace SlabTower::tuning {

// The slabs. They start on the far side, just inside the bound at which they turn.
inline constexpr engine::Vec3 kSlabSize{5, 1, 5};
inline constexpr float kSpawnAt = -7.5f;
inline constexpr float kInitialSpeed = 6;
inline constexpr float kMaxSpeed = 12;

// What falls. The ground lies below the view of the tallest screen.
inline constexpr engine::Vec3 kGravity{0, -30, 0};
inline constexpr float kPedestalHeight = 26;
inline constexpr float kGroundHeight = -40;

// The view: down onto one corner of the tower, whose top stays near the middle of the screen.
inline constexpr engine::Vec3 kCameraStart{2.4f, 2, 2.4f};
inline constexpr engine::Vec3 kCameraAngles{32, 225, 0};
inline constexpr float kViewHalfHeight = 14;

inline constexpr int kFirstScoreTarget = 20;
inline constexpr int kFirstPerfectTarget = 5;

constexpr Gradient Sky(std::uint32_t top, std::uint32_t bottom) {
  return {{engine::Color::Hex(top), engine::Color::Hex(bottom)}};
}

// Dark above, so that the score and slabs of any hue stand out; light below, for the mist.
inline constexpr std::array kSkies = {
    Sky(0x4F35A8, 0xFFB199),  // dusk
    Sky(0x14397D, 0x9FE8E0),  // lagoon
    Sky(0x5C1A70, 0xFFB98F),  // ember
    Sky(0x1B1F63, 0xE59AE0),  // orchid
    Sky(0x0A4A78, 0xB5F5CF),  // aurora
    Sky(0x1F2A85, 0xFFB8D9),  // candyfloss
    Sky(0x33206E, 0x8FCBFF),  // twilight
    Sky(0x5A1E8C, 0xFF9FB0),  // rose
};

}  // namespace SlabTower::tuning
