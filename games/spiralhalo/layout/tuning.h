#pragma once

#include <array>
#include <string_view>
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace SpiralHalo::tuning {

// The ring, one unit across before it is scaled.
inline constexpr float kRingScale = 3;
inline constexpr float kClimbSpeed = 5;
inline constexpr float kScaleSpeed = 8;
inline constexpr float kWaitingHeight = 4;

inline constexpr engine::Vec3 kGravity{0, -16, 0};
inline constexpr float kExplosionRadius = 6;
inline constexpr float kExplosionForce = 420;
inline constexpr float kExplosionUpward = 1.5f;

// The view ends less than a piece above the ring, so nothing is seen to appear.
inline constexpr engine::Vec3 kCameraOffset{0, 6.6f, -11.2f};
inline constexpr float kCameraPitch = 21;
inline constexpr float kFieldOfView = 58;
inline constexpr float kCleanUpDepth = 16;

// The points that a level needs rise quickly at first, then level off.
inline constexpr float kFirstGoal = 24;
inline constexpr float kLastGoal = 150;

// An early level yields about one token: the second look is a few levels away, the third some twenty more.
inline constexpr std::array kSkinPrices = {0, 6, 20};

// A piece is drawn from the bottom up, one letter to a row:
//   o beads    s spinning beads    ? beads, half of the time
//   x thorns on the pipe (let go)  H a hoop round it (hold); both spin
// Thorns and hoops keep clear of each other, and hoops of both ends, so that any piece can follow any other.
// Two hoops are over a second apart, which gives a ring revived at the first time to shrink.
struct PiecePlan {
  float width = 1;
  std::string_view rows;
};

inline constexpr float kRowHeight = 0.5f;

inline constexpr float kLeadInStart = -12;
inline constexpr PiecePlan kLeadIn{1.5f, "....................................ssss................"};

inline constexpr std::array kPieces = {
    PiecePlan{1, "....oooooo??....ssssss......"},     PiecePlan{1, "...ooooo.....x.....ooo??...."},
    PiecePlan{1, "....ssss...H...oooo???......"},     PiecePlan{1, "....x.....oooo..H..sss......"},
    PiecePlan{1.5f, "....sssssss...??oooo........"},  PiecePlan{1.5f, "....oooo.....x.....ssss?...."},
    PiecePlan{1.5f, "....??ooo..H..ooooo........."},  PiecePlan{1.5f, "...ooo..H..sss......x......."},
    PiecePlan{2, "....ooooo....??ssss........."},     PiecePlan{2, "....sss?.....x.....oooo....."},
    PiecePlan{2, "....ooo..H..oooo??oo..H........."}, PiecePlan{2, "...x.....oooo?.....x........"},
};

constexpr auto Palette(auto... colors) { return std::array{engine::Color::Hex(colors)...}; }

// Whichever are drawn together, danger is a dark red, beads are cool and the ring is the warmest, brightest thing.
inline constexpr auto kDangerColors = Palette(0xE0203C, 0xD81B4A, 0xE52B2B, 0xCC1440, 0xDB2450, 0xD92435);
inline constexpr auto kBeadColors = Palette(0x2FE0A0, 0x38B6FF, 0x22D3D8, 0x7BE04A, 0x4F8DFF, 0x45E6C4);
inline constexpr auto kRingColors = Palette(0xFFC928, 0xFFB020, 0xFFDD33, 0xFFA133, 0xFFD24D, 0xFFBC3A);
inline constexpr auto kSkyColors = Palette(0x8A6FF0, 0x6F7FF0, 0xA56FE8, 0x7A68DC, 0xC078DC, 0x6690E8);
inline constexpr float kHorizonPaleness = 0.68f;

}  // namespace SpiralHalo::tuning
