/*
 * Holds the colours and the drawing order that the layout code shares. Depth runs from back to
 * front, so the place of an entry in the list decides what it covers.
 */
#pragma once

#include <string_view>

#include "engine/render/art.h"
#include "hub/look/theme.h"

namespace flaskpour {

inline constexpr engine::Color kPlum = engine::Color::Hex(0x3B2A6B);
inline constexpr engine::Color kNight = engine::Color::Hex(0x181136);
inline constexpr engine::Color kViolet = engine::Color::Hex(0x6A4BD0);
inline constexpr engine::Color kBlush = engine::Color::Hex(0xFFD9F2);

// What is drawn over what, within a drawing layer.
enum Depth { kBackdrop, kMotes, kShelf, kGlassBack, kStream, kLiquid, kSplash, kGlass, kSparkles };

hub::look::Theme GameTheme();
engine::Art GameArt(std::string_view name);

}  // namespace flaskpour
