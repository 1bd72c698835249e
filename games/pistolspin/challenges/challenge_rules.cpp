/*
 * Links challenge progress, stored stars and their display. Runs ask IsCounted whether a kind is
 * active, and ReportProgress passes a count on with the three thresholds of its rule.
 */
#include "games/pistolspin/challenges/challenge_rules.h"

#include <fmt/format.h>

#include "engine/storage/preferences.h"
#include "games/pistolspin/challenges/challenge_menu.h"
#include "games/pistolspin/run/coroutines.h"

namespace PistolSpin {

using namespace engine;

bool IsCounted(ChallengeKind kind) { return ChallengeMenu::challengeActive[kind]; }

void ReportProgress(ChallengeKind kind, int count) {
  const ChallengeRule& rule = kChallengeRules[kind];
  Coroutines::AchieveChallenge(count, rule.first, rule.second, rule.third);
}

std::string StarsKey(int gunNumber, int challengeNumber) {
  // Pistol 1 and challenge 2 give "Challenge12". StoredStars reads by this key, so a new format
  // would no longer find stars saved under the old one.
  return fmt::format("Challenge{}{}", gunNumber, challengeNumber);
}

int StoredStars(int gunNumber, int challengeNumber) {
  return prefs::GetIntWithin(StarsKey(gunNumber, challengeNumber), 0, kMostStars, 0);
}

void ShowStars(const Object& row, int firstChild, int stars) {
  // With 2 stars, the children at firstChild and firstChild + 1 turn gold and the rest of the
  // row's stars black.
  for (int i = 0; i < kMostStars; ++i) row.Child(firstChild + i)->Get<Image>()->color = i < stars ? kPrizeGold : kBlack;
}

}  // namespace PistolSpin
