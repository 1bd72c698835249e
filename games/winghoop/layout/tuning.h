#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/math.h"

// Every number that decides how the game plays. Lengths are in world units, and hoops stand 4 apart.
namespace winghoop::tuning {

// The ball. A throw lifts it by 1.36, and comes back to its height after 0.78 s.
inline constexpr engine::Vec2 kBallStart{-1.5f, 0.5f};
inline constexpr float kBallRadius = 0.42f;
inline constexpr float kForwardSpeed = 1.9f;
inline constexpr float kJumpSpeed = 7;
inline constexpr float kGravity = 18;
inline constexpr float kBounciness = 0.35f;

// The view, and what rides with it.
inline constexpr engine::Vec2 kCameraStart{0.3f, 0.65f};
inline constexpr float kCameraHalfHeight = 8.2f;
inline constexpr float kFloorY = -5.5f;
inline constexpr float kCeilingY = 7;
inline constexpr float kWallBehindBall = 2.7f;

struct Hoop {
  float halfWidth;  // to the middle of the rim
  engine::Color color;
  float tilt = 0;    // degrees; above 0 it leans towards the ball
  float travel = 0;  // how far it moves up and down from its place
  float travelSeconds = 3;
};

inline constexpr float kRimRadius = 0.08f;
inline constexpr float kZoneHeight = 0.1f;
inline constexpr float kZoneInset = 0.3f;  // from the rim, so that a ball outside the hoop cannot reach the zone

inline constexpr engine::Color kRed = engine::Color::Hex(0xFF4F68);
inline constexpr engine::Color kOrange = engine::Color::Hex(0xFF8A2B);
inline constexpr engine::Color kViolet = engine::Color::Hex(0x9466FF);
inline constexpr engine::Color kMagenta = engine::Color::Hex(0xE03C9B);

inline constexpr Hoop kFirstHoop{1.3f, kRed};
inline constexpr std::array kEasyHoops{Hoop{1.25f, kRed}, Hoop{1.2f, kRed, 6}};
inline constexpr std::array kNormalHoops{Hoop{1.08f, kOrange}, Hoop{1.12f, kOrange, 14}};
inline constexpr std::array kHardHoops{Hoop{1.12f, kViolet, 0, 0.6f}, Hoop{1.08f, kViolet, 10, -0.7f}};
inline constexpr std::array kExpertHoops{Hoop{0.95f, kMagenta, 0, 0.7f, 2.4f}, Hoop{0.95f, kMagenta, 12, -0.7f, 2}};

inline constexpr int kFirstScoreTarget = 10;
inline constexpr int kFirstPerfectTarget = 4;

inline constexpr float kSplashSeconds = 0.6f;
inline constexpr float kPopupSeconds = 0.8f;

}  // namespace winghoop::tuning
