#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace HaloRun::tuning {

// Under 2, so that no point of the board is out of every dot's reach.
inline constexpr float kDotSpacing = 1.8f;
inline constexpr engine::Vec2 kBoardCenter{0, 0.25f};
// At least 2 below the lowest dots, so that a tap on the piece never drops it.
inline constexpr engine::Vec2 kHome{0, -3.6f};

inline constexpr float kVanishSeconds = 0.4f;
inline constexpr float kComboTextSeconds = 1;
inline constexpr int kInitialCoins = 3;

// In the order they come into play.
inline constexpr std::array kRingColors{
    engine::Color::Hex(0xFF4D67), engine::Color::Hex(0xFFDD4A), engine::Color::Hex(0x3FA9FF),
    engine::Color::Hex(0x3DE89C), engine::Color::Hex(0x9A5CFF), engine::Color::Hex(0xF4F8FF),
    engine::Color::Hex(0xFF8A1F), engine::Color::Hex(0xFFA3E0), engine::Color::Hex(0x7FE7FF),
};

}  // namespace HaloRun::tuning
