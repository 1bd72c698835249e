#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

// The screen as the games see it, whatever the window's size: origin at the bottom left.
namespace engine::screen {

inline constexpr float kWidth = 1080;
inline constexpr float kLeastHeight = 1920;
inline constexpr float kMostHeight = 2400;

Vec2 Size();
// The part that no notch or system bar covers.
Rect SafeArea();

// The scene as it stands, as the bytes of a PNG file. Empty when there is nothing to draw on.
std::optional<std::string> CapturePng();

}  // namespace engine::screen
