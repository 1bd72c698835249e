#pragma once

#include <array>

#include "engine/core/color.h"

namespace SkidLane {

// Lengths are in world units, and a car is about one long.
namespace tuning {

// The car.
inline constexpr float kSpeed = 6.4f;
inline constexpr float kForce = 10;
inline constexpr float kAngleSpeed = 10.1f;  // a correction then ends on a frame, with next to no overshoot
inline constexpr float kCarRadius = 0.26f;
inline constexpr float kCarStartY = 10;
inline constexpr float kStartLineY = 11.6f;

// The road.
inline constexpr float kRoadHalfWidth = 1.5f;
inline constexpr float kWallThickness = 1;
inline constexpr float kPoleOffset = 1.9f;  // from the centre line, and so the radius of a turn
inline constexpr float kPoleAreaRadius = 3.4f;
inline constexpr float kStraightLength = 6;
inline constexpr int kStraightWeight = 2;
// A piece is placed only where this much is free beyond its exit. With less, the road runs into dead ends.
inline constexpr float kRoomAhead = 14;
inline constexpr int kPiecesAhead = 8;
inline constexpr int kPiecesBehind = 4;

// A quarter turn to the right, between two straight stretches. Both are long enough to hold the pole's area.
struct Turn {
  const char* name;
  float leadIn;
  float leadOut;
  int weight;
  bool hasStar = false;
};
inline constexpr std::array kTurns = {
    Turn{"TightTurn", 4.4f, 3.8f, 4},
    Turn{"LateTurn", 6.8f, 3.8f, 3},
    Turn{"EarlyTurn", 4.4f, 6.2f, 3, true},
};

// The level-up piece. What follows the pull lets the car slow down before the next pole.
inline constexpr float kLevelUpLength = 30;
inline constexpr float kPullLength = 21;
inline constexpr int kLevelUpStars = 10;
inline constexpr float kStarRadius = 0.6f;

// The view.
inline constexpr float kViewHalfHeight = 11;
inline constexpr std::array kGrounds = {
    engine::Color::Hex(0x6CC468), engine::Color::Hex(0xEFCB86), engine::Color::Hex(0x4FC4B4),
    engine::Color::Hex(0xB49BEA), engine::Color::Hex(0xF0A268), engine::Color::Hex(0xCBE3F2),
    engine::Color::Hex(0xF2A7BC), engine::Color::Hex(0xB4CC58),
};
inline constexpr float kLevelUpSeconds = 1.6f;
inline constexpr float kPerfectSeconds = 1.4f;

// Rewards.
inline constexpr int kFirstScoreTarget = 15;
inline constexpr int kFirstPerfectTarget = 10;
inline constexpr int kVideoStars = 20;

}  // namespace tuning

}  // namespace SkidLane
