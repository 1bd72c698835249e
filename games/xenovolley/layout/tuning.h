/*
 * Holds the numbers that set the game's balance, and the table of enemies. The layout code reads
 * them when it builds the scenes, and some are used in two places, such as the seconds of boost
 * and shield, which go both to the pickups and to the display. Changing them here keeps those
 * places in agreement.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace XenoVolley::tuning {

// The view is 9.6 wide, and ends at this height on every screen: waves and power-ups start above it.
inline constexpr float kHalfWidth = 4.8f;
inline constexpr float kViewTop = 9.2f;

inline constexpr float kShipAboveBottom = 3.6f;
inline constexpr int kShipHealth = 50;
inline constexpr float kShipRadius = 0.38f;
inline constexpr float kShotSpeed = 14;
inline constexpr int kUpgradesPerTier = 2;
inline constexpr int kUpgradeScaling = 1;

inline constexpr int kUpgradeStep = 2;
inline constexpr int kExtraBossStep = 3;
inline constexpr int kFinalStep = 4;

inline constexpr float kHealAmount = 20;
inline constexpr float kBoostSeconds = 5;
inline constexpr float kShieldSeconds = 8;

// The name serves as the key for finding a row and as the name of its picture. Speed of shots must
// not be 0, because the life of a shot is found by dividing by it.
struct Enemy {
  std::string_view name;
  float size;
  int health;
  int points;
  float secondsPerShot;
  float shotSpeed;
  std::uint32_t color;
  bool isBoss = false;
};

// The count has to match the rows: with too few, the rest would be filled with empty enemies whose
// shot speed is 0.
inline constexpr std::array<Enemy, 9> kEnemies{{
    {"scout", 1.2f, 10, 10, 3, 5, 0xB48CFF},
    {"wasp", 1.25f, 10, 15, 2.5f, 6.5f, 0xFFC53D},
    {"manta", 1.45f, 20, 20, 3, 5, 0x4DB5FF},
    {"crab", 1.4f, 30, 30, 2.5f, 4.5f, 0xFF9446},
    {"raider", 1.4f, 30, 40, 2.2f, 6, 0xFF7BD1},
    {"reaper", 1.5f, 50, 70, 1.5f, 7, 0xFF5D73},
    {"saucer", 3.2f, 250, 500, 0.7f, 6, 0x8CFFB0, true},
    {"kraken", 3.2f, 300, 700, 0.6f, 5.5f, 0xB48CFF, true},
    {"dreadnought", 3.3f, 350, 900, 0.55f, 7, 0xFF9446, true},
}};

}  // namespace XenoVolley::tuning
