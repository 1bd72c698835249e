/*
 * Animates the score on screen. Each score event starts a count from the last announced score to
 * the new one, and HighscoreText writes the stored best beside a prefix.
 */
#include "games/pipmeld/screens/game_ui.h"

#include "games/pipmeld/run/score.h"

namespace PipMeld {

using namespace engine;

void ScoreTween::Fade(int from, int to, float duration) {
  // Two counts left running would overwrite each other's number in the same text.
  runningRoutine.Stop();
  runningRoutine = text->StartRoutine(Count(text, from, to, duration));
}

Routine ScoreTween::Count(Handle<Text> text, int from, int to, float duration) {
  for (float elapsed = 0; elapsed < duration;) {
    // Time is added before the write, so the last write uses a fraction of at least 1.
    elapsed += time::Delta();
    text->text = std::to_string(FloorToInt(Lerp<float>(from, to, elapsed / duration)));
    co_await NextFrame();
  }
}

void GameUI::OnEnabled() { Subscribe(Score::OnScoreChanged, &GameUI::OnScoreChanged); }

void GameUI::OnDisabled() { Unsubscribe(Score::OnScoreChanged); }

void GameUI::OnScoreChanged(int currentScore) {
  constexpr float kCountSeconds = 1;
  scoreTween->Fade(lastScore, currentScore, kCountSeconds);
  lastScore = currentScore;
}

void HighscoreText::UpdateText() { textComponent->text = prefix + std::to_string(Highscore::Value()); }

}  // namespace PipMeld
