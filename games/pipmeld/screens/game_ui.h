#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphic.h"

namespace PipMeld {

// Counts a text up from one number to another.
class ScoreTween {
 public:
  explicit ScoreTween(engine::Handle<engine::Text> target) : text(target) {}

  void Fade(int from, int to, float duration);

 private:
  static engine::Routine Count(engine::Handle<engine::Text> text, int from, int to, float duration);

  engine::Handle<engine::Text> text;
  engine::RoutineHandle runningRoutine;
};

class GameUI : public engine::Component {
 public:
  engine::Handle<engine::Text> scoreText;

 private:
  void OnWake() override { scoreTween.emplace(scoreText); }
  void OnEnabled() override;
  void OnDisabled() override;
  void OnScoreChanged(int currentScore);

  std::optional<ScoreTween> scoreTween;
  int lastScore = 0;
};

// Writes the best score into the text on its object, once.
class HighscoreText : public engine::Component {
 public:
  std::string prefix;

  void UpdateText();

 private:
  void OnWake() override { textComponent = Get<engine::Text>(); }
  void OnStart() override { UpdateText(); }

  engine::Handle<engine::Text> textComponent;
};

}  // namespace PipMeld
