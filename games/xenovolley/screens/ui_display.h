#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"
#include "games/xenovolley/score_keeper.h"
#include "games/xenovolley/ships/health.h"
#include "games/xenovolley/ships/shooter.h"

namespace XenoVolley {

// The score and the ship's health, the announcements, and the switch to the game-over panel.
class UIDisplay : public engine::Component {
 public:
  static inline engine::Handle<UIDisplay> instnace;
  static constexpr char shouldDisplayText[] = "displayText";

  engine::Handle<engine::Object> header;
  engine::Handle<engine::Text> scoreText;
  engine::Handle<engine::Text> healthCounterText;
  engine::Handle<engine::Text> announcementText;
  engine::Handle<engine::Object> gameOverPanel;
  engine::Handle<engine::Text> highScore;  // holds its label until the run ends
  engine::Handle<Health> _health;          // the ship's
  engine::Handle<Shooter> playerShooter;

  // The seconds that these two power-ups last, and what is left of them.
  float boostPickup = 0;
  float shieldPickup = 0;
  float remainingBoostDuration = 0;
  float remainingShieldDuration = 0;

  void DisplayText(std::string value) { StartRoutine(AnnounceCoroutine(std::move(value))); }
  void DisplayBoost() { StartRoutine(BoostCountdown()); }
  void DisplayShield() { StartRoutine(ShieldCountdown()); }
  void showGameOver();
  void restartGame();

 private:
  void OnWake() override;
  void OnFrame() override;
  engine::Routine AnnounceCoroutine(std::string value);
  engine::Routine BoostCountdown() { return Countdown(&remainingBoostDuration, boostPickup); }
  engine::Routine ShieldCountdown() { return Countdown(&remainingShieldDuration, shieldPickup); }
  static engine::Routine Countdown(float* remaining, float from);

  engine::Handle<engine::Animator> _animator;
  engine::Handle<ScoreKeeper> _scoreKeeper;
};

// Writes the final score on the panel when that is first shown.
class UIGameOver : public engine::Component {
 public:
  engine::Handle<engine::Text> scoreText;

 private:
  void OnWake() override { _scoreKeeper = ScoreKeeper::instance; }
  void OnStart() override;

  engine::Handle<ScoreKeeper> _scoreKeeper;
};

}  // namespace XenoVolley
