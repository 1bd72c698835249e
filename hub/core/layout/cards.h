/*
 * Lists the menu's games with their colours in a table fixed at compile time. BuildGameList makes
 * one card for each row, in this order. The name serves as the card's object name, as the game
 * name of its GameItem and, in upper case, as the key of its title, so a new row also needs a
 * title in each language's table.
 */
#pragma once

#include "hub/look/theme.h"

namespace hub {

// What the menu shows of a game, besides its icon and title.
struct CardEntry {
  // TitleKey turns "OrbMeld" into the key "ORBMELD".
  const char* gameName;
  // The fill comes first and becomes the game's base colour; the text colour follows.
  look::Tone colors;
  // Also passed on as the highest level: FlaskPour's 180 makes it a level game that ends at 180.
  int levelCount = 0;  // Above 0, the card shows the level reached in place of a score.
};

// In the menu's order.
inline constexpr CardEntry kCards[] = {
    {"OrbMeld", {engine::Color::Hex(0x5B3FD0), engine::Color::Hex(0xFFFFFF)}},
    {"WingHoop", {engine::Color::Hex(0xFFC53D), engine::Color::Hex(0x3A2A00)}},
    {"HaloRun", {engine::Color::Hex(0x1B2440), engine::Color::Hex(0x7FE7FF)}},
    {"SpiralOrchard", {engine::Color::Hex(0xF7B6C8), engine::Color::Hex(0x5A1030)}},
    {"SkidLane", {engine::Color::Hex(0xC9303A), engine::Color::Hex(0xFFFFFF)}},
    {"PistolSpin", {engine::Color::Hex(0x37404F), engine::Color::Hex(0xFFD166)}},
    {"BoundlessTileGrid", {engine::Color::Hex(0x1F6FD1), engine::Color::Hex(0xFFFFFF)}},
    {"BladeToss", {engine::Color::Hex(0x7A4524), engine::Color::Hex(0xFFE9C7)}},
    {"PipMeld", {engine::Color::Hex(0xFF9F7A), engine::Color::Hex(0x47190A)}},
    {"WonderRail", {engine::Color::Hex(0x0B7580), engine::Color::Hex(0xFFFFFF)}},
    {"SlabTower", {engine::Color::Hex(0xC2337F), engine::Color::Hex(0xFFFFFF)}},
    {"SpiralHalo", {engine::Color::Hex(0xB9A6FF), engine::Color::Hex(0x25185C)}},
    {"GrandTumble", {engine::Color::Hex(0xA6DB5A), engine::Color::Hex(0x203A06)}},
    {"StairClimb", {engine::Color::Hex(0x9AD8FF), engine::Color::Hex(0x0C3557)}},
    {"PuddleHop", {engine::Color::Hex(0x5FE0C5), engine::Color::Hex(0x073D35)}},
    {"FlaskPour", {engine::Color::Hex(0x3B2A6B), engine::Color::Hex(0xFFD9F2)}, 180},
    {"TapTower", {engine::Color::Hex(0xFF8A2B), engine::Color::Hex(0x3D1A00)}},
    {"XenoVolleyer", {engine::Color::Hex(0x0F1630), engine::Color::Hex(0x8CFFB0)}},
    {"RicochetCourt", {engine::Color::Hex(0x1C6B2E), engine::Color::Hex(0xFFFFFF)}},
};

}  // namespace hub
