/*
 * Adds up the run's score and pays a challenge when its target is reached. OnStart loads both
 * targets after the reset, and AddScore checks them against the new totals.
 */
#include "games/puddlehop/run/score_manager.h"

#include "hub/core/registry/save_load_system.h"
#include "kits/run/report.h"

namespace PuddleHop {

namespace {

struct Challenge {
  std::string_view name;
  int raise;  // of its target, each time it is met
};

constexpr Challenge kScore{"Score", 50};
constexpr Challenge kPerfect{"Perfect", 15};

// With a target of 50, 49 does nothing and 50 or more pays. Zeroing the target afterwards keeps
// later scores from paying again.
void AwardIfMet(const Challenge& challenge, int& target, int reached) {
  if (target == 0 || reached < target) return;
  kits::AwardChallenge(challenge.name, challenge.raise, fmt::format("Pass {} {}", target, challenge.name));
  target = 0;
}

}  // namespace

void ScoreManager::OnWake() {
  if (Instance) {
    Owner().DestroyNow();
  } else {
    Instance = this;
  }
}

void ScoreManager::OnStart() {
  Reset();
  challengeScore = hub::Registry().ChallengeTarget(kScore.name);
  challengePerfect = hub::Registry().ChallengeTarget(kPerfect.name);
}

void ScoreManager::AddScore(int amount, bool isPerfect) {
  if (isPerfect) AwardIfMet(kPerfect, challengePerfect, ++Perfect);
  ScoreKeeper::AddScore(amount);
  AwardIfMet(kScore, challengeScore, Score());
}

}  // namespace PuddleHop
