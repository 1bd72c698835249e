/*
 * Reads the targets of the active challenges when the component starts, then compares the score
 * and the item counts with them. All three go through Check, which awards a challenge and clears
 * its target in one go.
 */
#include "games/grandtumble/managers/score_manager.h"

#include <fmt/format.h>

#include "hub/core/registry/save_load_system.h"
#include "kits/run/report.h"

namespace GrandTumble {
namespace {

constexpr int kScoreRaise = 30;
constexpr int kItemRaise = 3;

// A target that is met is gone for the rest of the visit.
void Check(int count, int& target, std::string_view name, int raise, fmt::format_string<int&> note) {
  // With a target of 3, counts 1 and 2 return here and count 3 earns the award. The target is then
  // 0, so count 4 returns as well.
  if (target == 0 || count < target) return;
  // The note must be formatted before the target is cleared, or it would show 0.
  kits::AwardChallenge(name, raise, fmt::format(note, target));
  target = 0;
}

}  // namespace

void ScoreManager_GrandTumble::OnStart() {
  Reset();
  for (const auto& challenge : hub::Registry().ActiveChallenges().ChallengeParametrList) {
    const int target = std::max(challenge.challengePoint, 0);  // a negative one is damage, and no target
    if (challenge.parametrName == kScoreChallenge) challengeScore = target;
    if (challenge.parametrName == kInvincibleChallenge) challengeInvincible = target;
    if (challenge.parametrName == kCleanerChallenge) challengeCleaner = target;
  }
}

void ScoreManager_GrandTumble::CheckChallenges() {
  Check(Score(), challengeScore, kScoreChallenge, kScoreRaise, "Pass {} Score!!");
}

void ScoreManager_GrandTumble::checkInvincible() {
  Check(++Invincible, challengeInvincible, kInvincibleChallenge, kItemRaise, "You Get {} Invicible");
}

void ScoreManager_GrandTumble::checkFloorCleaner() {
  Check(++Cleaner, challengeCleaner, kCleanerChallenge, kItemRaise, "You Get {} FloorCleaner");
}

}  // namespace GrandTumble
