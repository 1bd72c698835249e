#pragma once

#include "hub/look/theme.h"

namespace PuddleHop::layout {

inline constexpr engine::Color kLagoon = engine::Color::Hex(0x5FE0C5);
inline constexpr engine::Color kDeep = engine::Color::Hex(0x073D35);

// The order in which see-through things are drawn. Whatever stands on the pond keeps order 0.
enum Depth { kSky = -8, kClouds, kShore, kUnderWater, kOnWater, kPadShade, kRipples, kOnPad };

// The behaviours play the game's own click.
inline hub::look::Theme GameTheme() {
  return {.brand = {kLagoon, kDeep},
          .quiet = {engine::kWhite, kDeep},
          .overWorldEdge = kDeep,
          .scrim = kDeep.WithAlpha(0.55f),
          .click = {.sound = ""}};
}

}  // namespace PuddleHop::layout
