/*
 * Keeps the run's score in memory, the best score in the hub's registry and the stars in the
 * preferences. Challenge targets are fetched once at the start and are used up as they are paid.
 */
#include "games/skidlane/run/score_handler.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/storage/preferences.h"
#include "hub/core/registry/save_load_system.h"
#include "kits/run/report.h"

namespace SkidLane {

using namespace engine;

namespace {

constexpr char kSpecialPointsKey[] = "SPECIALPOINTS";

struct Challenge {
  const char* name;
  int increase;
};
constexpr Challenge kScoreChallenge{"Score", 7};
constexpr Challenge kPerfectChallenge{"Perfect", 5};

// A challenge pays once in a run.
void Check(const Challenge& challenge, int progress, int& target) {
  // Zero means both "no target" and "already paid". With a target of 20, progress 19 returns here,
  // 20 pays, and later calls stop at the zero.
  if (target == 0 || progress < target) return;
  kits::AwardChallenge(challenge.name, challenge.increase, fmt::format("Pass {}{}!!", target, challenge.name));
  target = 0;
}

}  // namespace

void ScoreHandler::OnStart() {
  challengeScore = hub::Registry().ChallengeTarget(kScoreChallenge.name);
  challengePerfect = hub::Registry().ChallengeTarget(kPerfectChallenge.name);
}

void ScoreHandler::SetScore(int value) {
  _score = value;
  if (value <= highScore()) return;
  // Announced before the new best is stored, so a listener that reads highScore() still gets the
  // old one. With a best of 10, a score of 11 fires the event and 12 is only stored.
  if (!highscoreScoredInThisSession) OnScoredHighscore(value);
  highscoreScoredInThisSession = true;
  SetHighScore(value);
}

void ScoreHandler::reset() {
  SetScore(0);
  // Cleared last, because SetScore may set it.
  highscoreScoredInThisSession = false;
}

int ScoreHandler::highScore() { return hub::Registry().GetActiveGameBestScore(); }

void ScoreHandler::SetHighScore(int value) { hub::Registry().SetActiveGameBestScore(value); }

// A negative stored balance reads as 0.
int ScoreHandler::specialPoints() { return std::max(0, prefs::GetInt(kSpecialPointsKey)); }

void ScoreHandler::SetSpecialPoints(int value) { prefs::SetInt(kSpecialPointsKey, value); }

// A sum beyond the integer range stays at its limit instead of wrapping.
void ScoreHandler::AddSpecialPoints(int amount) { SetSpecialPoints(SaturatingAdd(specialPoints(), amount)); }

void ScoreHandler::CheckScore() { Check(kScoreChallenge, _score, challengeScore); }

void ScoreHandler::CheckPerfect() { Check(kPerfectChallenge, Perfect, challengePerfect); }

}  // namespace SkidLane
