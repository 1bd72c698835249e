#pragma once

#include "engine/render/camera.h"
#include "engine/render/model.h"

namespace TapTower::layout {

// Stronger than daylight, which turns the tower's muted colours into candy.
inline constexpr engine::Lighting kCandyLight{.direction = {0.42f, -0.72f, 0.55f},
                                              .key = {0.6f, 0.57f, 0.5f},
                                              .skyFill = {0.96f, 0.97f, 1.02f},
                                              .groundFill = {0.72f, 0.68f, 0.76f}};

// For meshes with colours of their own, which that light would bleach.
inline constexpr engine::Material kPainted{.color = {0.8f, 0.8f, 0.8f}, .emission = {0.03f, 0.02f, 0.02f}};
inline constexpr engine::Material kGlazed{.color = {0.8f, 0.8f, 0.8f}, .gloss = 0.6f};

}  // namespace TapTower::layout
