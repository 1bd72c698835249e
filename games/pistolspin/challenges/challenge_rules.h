#pragma once

#include <array>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace PistolSpin {

// The six challenges that every pistol has, by number.
enum ChallengeKind { kPoints, kShots, kBoosters, kCoins, kUnboostedFlight, kMagazines, kChallengeCount };

struct ChallengeRule {
  const char* text;
  int first, second, third;
};

inline constexpr std::array<ChallengeRule, kChallengeCount> kChallengeRules{{
    {"Gain 25/50/100 points", 25, 50, 100},
    {"Shoot 30/60/100 times", 30, 60, 100},
    {"Use booster 5/15/25 times", 5, 15, 25},
    {"Collect 25/50/100 coins", 25, 50, 100},
    {"Fly 25/50/100 meters without boosters", 25, 50, 100},
    {"Collect 5/15/25 bullets", 5, 15, 25},
}};

inline constexpr int kMostStars = 3;
// Of a star that is won and of a gift that is waiting.
inline constexpr engine::Color kPrizeGold = engine::Color::Hex(0xFFD700);

// Whether this run is played for that challenge.
bool IsCounted(ChallengeKind kind);
void ReportProgress(ChallengeKind kind, int count);

std::string StarsKey(int gunNumber, int challengeNumber);
int StoredStars(int gunNumber, int challengeNumber);
// Colours the three children from `firstChild` on: that many gold, and the rest black.
void ShowStars(const engine::Object& row, int firstChild, int stars);

}  // namespace PistolSpin
