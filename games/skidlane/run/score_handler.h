#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace SkidLane {

// The run's score and challenges, the best score, and the stars (special points) that buy skins.
class ScoreHandler : public engine::Component {
 public:
  static inline engine::Handle<ScoreHandler> instance;

  int challengeScore = 0;  // this run's targets; 0 means none
  int challengePerfect = 0;
  int Perfect = 0;  // poles left with a judged exit, perfect or not
  bool highscoreScoredInThisSession = false;
  engine::Event<int> OnScoredHighscore;

  int score() const { return _score; }
  void SetScore(int value);
  void reset();

  static int highScore();
  static void SetHighScore(int value);
  static int specialPoints();
  static void SetSpecialPoints(int value);
  static void AddSpecialPoints(int amount);

  void CheckScore();
  void CheckPerfect();

 private:
  void OnWake() override { instance = this; }
  void OnStart() override;

  int _score = 0;
};

}  // namespace SkidLane
