#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/math.h"

// Lengths are in world units, and a tube's are measured from the middle of its inner base.
namespace flaskpour::tuning {

// With this spacing, two rows leave room between them and above them for a tube that is pouring.
inline constexpr float kTubeSpacing = 1.8f;
inline constexpr engine::Vec3 kBoardCenter{0, -0.9f, 0};

inline constexpr float kUnitSize = 0.86f;
inline constexpr float kLiquidWidth = 1.04f;
inline constexpr float kRoundedBottom = 0.42f;
inline constexpr float kGlassBase = 0.16f;
inline constexpr engine::Vec2 kLip{0.56f, 4};
inline constexpr engine::Vec2 kParkingOffset{1.5f, 1.6f};
inline constexpr float kTapHeight = 4.9f;

inline constexpr float kPanelSeconds = 0.24f;
inline constexpr float kLoadingSeconds = 0.35f;

// Small levels use the first few, so those differ most.
inline constexpr std::array kLiquidColors = {
    engine::Color::Hex(0xF5384F),  // red
    engine::Color::Hex(0xFFD52E),  // yellow
    engine::Color::Hex(0x2F7BFF),  // blue
    engine::Color::Hex(0x35E0A1),  // mint
    engine::Color::Hex(0xFFA3D7),  // pink
    engine::Color::Hex(0xA445F2),  // violet
    engine::Color::Hex(0xFF8A1F),  // orange
    engine::Color::Hex(0x7FDFFF),  // sky
    engine::Color::Hex(0xFFF8EA),  // milk
    engine::Color::Hex(0x15873F),  // green
    engine::Color::Hex(0x96552E),  // brown
    engine::Color::Hex(0x8D95A8),  // slate
};

}  // namespace flaskpour::tuning
