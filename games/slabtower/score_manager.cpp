/*
 * Turns each landing into points, sounds, a saved best and challenge rewards. MovingCube raises
 * OnSlabTower; the handler updates the multiplier and the score, then raises OnScoreUpdated, on
 * which GameplayMenu redraws and has the best score stored. The best from before the run and the
 * two challenge targets are read once, in OnStart.
 */
#include "games/slabtower/score_manager.h"

#include <algorithm>

#include "games/slabtower/game_manager.h"
#include "games/slabtower/save_data.h"
#include "games/slabtower/sound/sound_manager.h"
#include "games/slabtower/sound/vibration_manager.h"
#include "hub/core/language/tr.h"
#include "kits/run/report.h"

namespace SlabTower {
namespace {

struct Challenge {
  std::string_view name;
  int raise = 0;
  std::string_view noteKey;  // "Pass {} Score!!" and so on
};

constexpr Challenge kScoreChallenge{"Score", 20, "SLABTOWER_PASS_SCORE"};
constexpr Challenge kPerfectChallenge{"Perfect", 5, "SLABTOWER_PASS_PERFECT"};
constexpr int kMostPoints = 6;

void PayIfReached(const Challenge& challenge, int count, int& target) {
  // A count above the target pays too, since one drop can step over it: 18 points and a drop worth
  // 6 make 24, past a target of 20.
  if (target == 0 || count < target) return;
  kits::AwardChallenge(challenge.name, challenge.raise, hub::Tr(challenge.noteKey, target));
  target = 0;
}

}  // namespace

void ScoreManager::OnEnabled() {
  Instance = this;
  Subscribe(MovingCube::OnSlabTower, &ScoreManager::MovingCube_OnSlabTower);
  GameManager::OnGameEnd.Add(*this, &ScoreManager::UpdateBestScore);
}

void ScoreManager::OnDisabled() {
  if (Instance.Get() == this) Instance = nullptr;
  Unsubscribe(MovingCube::OnSlabTower);
  Unsubscribe(GameManager::OnGameEnd);
}

void ScoreManager::OnStart() {
  // UpdateBestScore overwrites the stored value during the run, so IsNewBest needs this copy.
  _bestBeforeRun = SaveData::GetBestScore();
  challengeScore = hub::Registry().ChallengeTarget(kScoreChallenge.name);
  challengePerfect = hub::Registry().ChallengeTarget(kPerfectChallenge.name);
}

void ScoreManager::MovingCube_OnSlabTower(bool isPerfect) {
  if (isPerfect) {
    CountPerfectDrop();
  } else {
    _scoreMultiplier = 1;
  }

  // The sixth perfect drop in a row brings the multiplier to 7 but still earns 6.
  _score += std::clamp(_scoreMultiplier, 1, kMostPoints);
  OnScoreUpdated();
  SoundManager::Instance()->PlayAudio(AudioType::DROP);
  PayIfReached(kScoreChallenge, _score, challengeScore);
}

void ScoreManager::CountPerfectDrop() {
  ++_scoreMultiplier;
  SoundManager::Instance()->PlayAudio(AudioType::PERFECT);
  VibrationManager::Instance->StartVibration();
  ++perfect;
  PayIfReached(kPerfectChallenge, perfect, challengePerfect);
}

void ScoreManager::UpdateBestScore() const {
  if (SaveData::GetBestScore() < _score) SaveData::SetBestScore(_score);
}

}  // namespace SlabTower
