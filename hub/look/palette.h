/*
 * Fixes the shared colours as compile-time constants, so tones, themes and default arguments can
 * be built from them without any set-up at run time.
 */
#pragma once

#include <array>

#include "engine/core/color.h"

// The colours that the hub and every game have in common.
namespace hub::look {

inline constexpr engine::Color kInk = engine::Color::Hex(0x1E2140);
inline constexpr engine::Color kMuted = engine::Color::Hex(0x666A8A);
inline constexpr engine::Color kPaper = engine::Color::Hex(0xF6F3EE);
inline constexpr engine::Color kMist = engine::Color::Hex(0xE4E2F0);
inline constexpr engine::Color kGo = engine::Color::Hex(0x12874F);
inline constexpr engine::Color kStop = engine::Color::Hex(0xC9303A);
inline constexpr engine::Color kGold = engine::Color::Hex(0xFFC53D);

inline constexpr engine::Color kCoral = engine::Color::Hex(0xFF5D73);
inline constexpr engine::Color kMint = engine::Color::Hex(0x3DDC97);
inline constexpr engine::Color kAzure = engine::Color::Hex(0x4DB5FF);
inline constexpr engine::Color kLilac = engine::Color::Hex(0xB48CFF);
inline constexpr engine::Color kTangerine = engine::Color::Hex(0xFF9446);
// The order shows on screen: the more-games popup picks by an entry's index modulo the size, so
// entry 0 is coral, entry 5 tangerine and entry 6 coral again.
inline constexpr std::array kCandy = {kCoral, kGold, kMint, kAzure, kLilac, kTangerine};

}  // namespace hub::look
