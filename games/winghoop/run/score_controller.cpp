/*
 * Turns each goal into points, notes, sounds, streak effects and challenge awards. The multiplier
 * is settled first, because the points, the score note and the effects all read it. The challenge
 * targets are fetched once, at the start of the run.
 */
#include "games/winghoop/run/score_controller.h"

#include "games/winghoop/menus/sound_controller.h"
#include "hub/core/language/tr.h"
#include "hub/core/registry/save_load_system.h"
#include "kits/run/report.h"

namespace winghoop {

namespace {

constexpr int kScoreTargetStep = 10;
constexpr int kPerfectTargetStep = 4;
// The multipliers at which the two streak effects begin.
constexpr int kFirstStreak = 3;
constexpr int kSecondStreak = 4;

}  // namespace

void ScoreController::OnStart() {
  challengeScore = hub::Registry().ChallengeTarget(kScoreChallenge);
  challengePerfect = hub::Registry().ChallengeTarget(kPerfectChallenge);
}

void ScoreController::AddScore(bool isSwish) {
  // From the start, swish, swish, rim, swish gives multipliers 2, 3, 1, 2 and totals 2, 5, 6, 8.
  _swishMultiple = isSwish ? _swishMultiple + 1 : 1;
  if (isSwish) {
    _perfectPopup->SetEnable(0);
    ++perfect;
    CheckPerfectChallenge();
  }
  SoundController::GetInstance()->PlayAudio(isSwish ? AudioType::SWISHSCORE : AudioType::NORMALSCORE);

  score_ += _swishMultiple;
  _scorePopup->SetEnable(_swishMultiple);
  // Set but never cleared, so later goals cannot take the new best away from the run.
  if (kits::RaiseBestScore(score_)) isNewBest_ = true;
  CheckScoreChallenge();
  ShowStreak();
}

// The run's own score counts even where the registry's figure is lower.
int ScoreController::GetBestScore() const { return std::max(hub::Registry().GetActiveGameBestScore(), score_); }

void ScoreController::CheckPerfectChallenge() {
  if (challengePerfect == 0 || perfect < challengePerfect) return;
  kits::AwardChallenge(kPerfectChallenge, kPerfectTargetStep, hub::Tr("WINGHOOP_PASS_PERFECT", challengePerfect));
  // Zeroed only after the message has used it, so that the award comes once a run.
  challengePerfect = 0;
}

void ScoreController::CheckScoreChallenge() {
  if (challengeScore == 0 || score_ < challengeScore) return;
  kits::AwardChallenge(kScoreChallenge, kScoreTargetStep, hub::Tr("WINGHOOP_PASS_SCORE", challengeScore));
  challengeScore = 0;
}

void ScoreController::ShowStreak() {
  // The first effect needs two swishes in a row, the second three. A goal off the rim brings the
  // multiplier to 1 and puts out both.
  _playerFx->SetActive(0, _swishMultiple >= kFirstStreak);
  _playerFx->SetActive(1, _swishMultiple >= kSecondStreak);
}

}  // namespace winghoop
