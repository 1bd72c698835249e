/*
 * Counts the points of a run and the saved tokens, and keeps both texts in step. Points come from
 * IncrementScore, one per call, and from IncrementScoreContinously, which renews its own timer;
 * both then let GameManager check the high score. Tokens are read from the saved store each time,
 * so no second count is kept here.
 */
#include "games/spiralhalo/score_manager.h"

#include "engine/scene/find.h"
#include "games/spiralhalo/audio_manager.h"
#include "games/spiralhalo/game_manager.h"
#include "games/spiralhalo/names.h"
#include "games/spiralhalo/saved.h"

namespace SpiralHalo {

using namespace engine;

namespace {

bool IsGameOver() { return Find<GameManager>()->gameIsOver; }

}  // namespace

void ScoreManager::OnWake() {
  if (!instance) instance = this;
}

void ScoreManager::OnStart() {
  cameraAnim = FindTagged(tag::kMainCamera)->Get<Animator>();
  scoreTextAnim = scoreText->Get<Animator>();
  tokenTextAnim = tokenText->Get<Animator>();
  ShowTokens();
}

void ScoreManager::IncrementScore() {
  // The sound and the camera clip still play after the run is over.
  if (!IsGameOver()) AddPoint();
  Find<AudioManager>()->ScoreSound();
  cameraAnim->Play(kClip);
  Find<GameManager>()->HighScoreCheck();
}

void ScoreManager::IncrementScoreContinously() {
  // Returning before CallAfter ends the chain; it takes a new call to start another.
  if (IsGameOver()) return;
  CallAfter(1, &ScoreManager::IncrementScoreContinously, "IncrementScoreContinously");
  AddPoint();
  Find<GameManager>()->HighScoreCheck();
}

void ScoreManager::IncrementToken(int countOfToken) {
  if (IsGameOver()) return;
  saved::SetTokens(saved::Tokens() + countOfToken);
  ShowTokens();
  tokenTextAnim->Play(kClip);
  Find<AudioManager>()->TokenSound();
}

void ScoreManager::DecrementToken(int decreaseValue) {
  saved::SetTokens(saved::Tokens() - decreaseValue);
  ShowTokens();
}

void ScoreManager::AddPoint() { scoreText->text = std::to_string(++score); }

void ScoreManager::ShowTokens() { tokenText->text = std::to_string(saved::Tokens()); }

}  // namespace SpiralHalo
