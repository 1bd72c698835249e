#pragma once

#include "engine/scene/component.h"
#include "kits/managers/game_singleton.h"

namespace kits {

// A run's score, and the best score, which goes to the hub the moment it is beaten.
class ScoreKeeper : public engine::Component {
 public:
  int Score() const { return score_; }
  int HighScore() const { return highScore_; }
  // Whether the last AddScore raised the best score.
  bool HasNewHighScore() const { return hasNewHighScore_; }

  void Reset();
  void AddScore(int amount);
  // Does nothing unless it is higher.
  void UpdateHighScore(int newHighScore);

 protected:
  ScoreKeeper(engine::Event<int>& scoreUpdated, engine::Event<int>& highScoreUpdated)
      : scoreUpdated_(scoreUpdated), highScoreUpdated_(highScoreUpdated) {}

  void OnStart() override { Reset(); }

 private:
  // After the new score has been announced and before it is compared with the best.
  virtual void CheckChallenges() {}

  engine::Event<int>& scoreUpdated_;
  engine::Event<int>& highScoreUpdated_;
  int score_ = 0;
  int highScore_ = 0;
  bool hasNewHighScore_ = false;
};

// The base of a game's own score manager: `class ScoreManager : public kits::GameScore<ScoreManager> {};`.
// One that belongs to its scene overrides OnWake.
template <class Self>
class GameScore : public ScoreKeeper {
 public:
  static inline engine::Handle<Self> Instance;
  static inline engine::Event<int> ScoreUpdated;
  static inline engine::Event<int> HighscoreUpdated;

  GameScore() : ScoreKeeper(ScoreUpdated, HighscoreUpdated) {}

 private:
  void OnWake() override { KeepForVisit(static_cast<Self&>(*this), Instance); }
};

}  // namespace kits
