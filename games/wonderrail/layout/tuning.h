#pragma once

#include "engine/render/camera.h"
#include "games/wonderrail/settings.h"

namespace WonderRail::layout {

inline constexpr GameSettings kSettings{.BackgroundColor1 = engine::Color::Hex(0x16808F),
                                        .BackgroundColor2 = engine::Color::Hex(0x5B4BA8),
                                        .CrystalMask = engine::MaskOf(kCrystalLayer)};

inline constexpr float kBallRadius = 0.25f;
inline constexpr engine::Vec3 kGravity{0, -14, 0};

// The view: down the diagonal, with the ball a little below the middle. New blocks are laid inside the haze.
inline constexpr engine::Vec3 kCameraOffset{-10.16f, 12.9f, -10.16f};
inline constexpr engine::Vec3 kCameraAngles{40, 45, 0};
inline constexpr float kViewHalfHeight = 7.6f;
inline constexpr engine::Fog kHaze{.clearAt = 23, .fullAt = 33};
inline constexpr engine::Lighting kLight{.direction = {0.05f, -0.8f, 0.6f}};

}  // namespace WonderRail::layout
