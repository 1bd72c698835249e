#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace spiralorchard {

// The numbers that decide how the game plays and looks.
namespace tuning {

// A fall past one ring ends at 15, past two at 19.5 and past three at 23: only the last reaches power mode.
inline constexpr engine::Vec3 kGravity{0, -25, 0};
inline constexpr float kBouncePower = 9;
inline constexpr float kPowerSpeed = 21;
inline constexpr float kBallRadius = 0.3f;
inline constexpr engine::Vec3 kBallStart{0, 2, -1.8f};

inline constexpr float kDegreesPerScreen = 360;
inline constexpr float kTrunkRadius = 0.85f;
inline constexpr float kRingRadius = 2.45f;
inline constexpr float kRingThickness = 0.34f;
inline constexpr engine::Vec3 kShatterImpulse{0, 1.5f, 11};
inline constexpr engine::Vec3 kShatterTorque{0.9f, 0.2f, 0.4f};

inline constexpr float kCameraDistance = 10;
inline constexpr float kCameraAbove = 4.6f;
inline constexpr float kCameraPitch = 28;
inline constexpr float kFieldOfView = 58;
inline constexpr float kCameraSmoothTime = 0.12f;

// A ring, slot by slot from its far side: leaves (#), brambles (x) or a gap (.). The ball starts over the seventh.
inline constexpr int kSlots = 12;
inline constexpr float kSlotDegrees = 360.f / kSlots;
using RingPatterns = std::array<std::string_view, 6>;

inline constexpr std::string_view kStartRing = "########..##";
inline constexpr RingPatterns kEasyRings = {
    "...#########", "..####..####", "...####x####", "....########", "...##..##x##", "..#####x####",
};
inline constexpr RingPatterns kMediumRings = {
    "..###xx#####", "..##x###x###", "...x####x###", "..x###..x###", "..####xxx###", "...#xx###x##",
};
inline constexpr RingPatterns kHardRings = {
    "..x###xx###x", "..xx##x##x##", "..#xxx##xx##", "..x##x..x##x", "..x#xx###xx#", "..##xxxx##xx",
};

// All light, so that the dark brambles stand out.
inline constexpr std::array kLeafColors = {
    engine::Color::Hex(0x5BD688), engine::Color::Hex(0x8FDB4E), engine::Color::Hex(0x3FCFA8),
    engine::Color::Hex(0xB9DE4A), engine::Color::Hex(0x4CC96A), engine::Color::Hex(0xF5C542),
    engine::Color::Hex(0x74DBB0), engine::Color::Hex(0x6FD65A),
};

}  // namespace tuning

}  // namespace spiralorchard
