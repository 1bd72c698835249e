#pragma once

#include <array>

#include "engine/core/color.h"

namespace PipMeld::tuning {

inline constexpr int kColumns = 5;
inline constexpr int kRows = 6;
// Below 1 the drag line would stop short of the next die.
inline constexpr float kCellSize = 1;
// Narrower than a cell, so that a diagonal drag or ray passes between the side neighbours.
inline constexpr float kTouchRadius = 0.4f;
inline constexpr float kFallSpeed = 6;
inline constexpr float kFadeSeconds = 0.3f;

// From one pip to six, each darker than the last.
inline constexpr std::array kLevelColors = {
    engine::Color::Hex(0xFFD75E), engine::Color::Hex(0x5FDDA6), engine::Color::Hex(0xFF6B7D),
    engine::Color::Hex(0x3583E8), engine::Color::Hex(0x7243CF), engine::Color::Hex(0x33305C),
};

}  // namespace PipMeld::tuning
