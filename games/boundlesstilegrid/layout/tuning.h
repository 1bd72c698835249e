#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace BoundlessTileGrid::tuning {

struct Shape {
  std::string_view rows;  // from the top, parted by "/", with "#" for a tile
  std::uint32_t color;
};

// A saved game refers to these by their place in the list.
inline constexpr std::array<Shape, 18> kShapes{{
    {"#", 0xF4F1FF},
    {"##", 0xFFC53D},
    {"#/#", 0xFFC53D},
    {"###", 0xFF9446},
    {"#/#/#", 0xFF9446},
    {"####", 0xB48CFF},
    {"#/#/#/#", 0xB48CFF},
    {"#####", 0xFF5D73},
    {"#/#/#/#/#", 0xFF5D73},
    {"##/##", 0xB5E655},
    {"###/###/###", 0xF77FD0},
    {"#./##", 0x3DDC97},
    {".#/##", 0x3DDC97},
    {"##/#.", 0x3DDC97},
    {"##/.#", 0x3DDC97},
    {"#../#../###", 0x4DB5FF},
    {"..#/..#/###", 0x4DB5FF},
    {"###/..#/..#", 0x4DB5FF},
}};

// What a finger can grab a piece by. At the tray's scale its width is also that of a slot.
inline constexpr engine::Vec3 kGrabSize{5.83f, 6.4f, 1};

inline constexpr engine::Vec3 kCameraPosition{4.5f, 3.78f, -10};
inline constexpr float kTrayLift = 1.05f;

inline constexpr engine::Color kCellColor = engine::Color::Hex(0x1D2D5C);
inline constexpr engine::Color kHighlightColor = engine::Color::Hex(0x5C78C4);

}  // namespace BoundlessTileGrid::tuning
