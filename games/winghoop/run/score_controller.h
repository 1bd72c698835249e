#pragma once

#include "games/winghoop/ball/player_effects.h"
#include "games/winghoop/run/score_popup_ui.h"

namespace winghoop {

// The run's score. Swishes in a row are worth 2, 3, 4 and so on; a goal off the rim is worth 1 and ends the streak.
class ScoreController : public engine::Component {
 public:
  static constexpr char kScoreChallenge[] = "Score";
  static constexpr char kPerfectChallenge[] = "Perfect";

  engine::Handle<PlayerFX> _playerFx;
  engine::Handle<scorePopupUI> _scorePopup, _perfectPopup;

  void AddScore(bool isSwish);

  int Score() const { return score_; }
  int GetBestScore() const;
  bool IsNewBest() const { return isNewBest_; }

 private:
  void OnStart() override;
  void CheckPerfectChallenge();
  void CheckScoreChallenge();
  void ShowStreak();

  int score_ = 0;
  bool isNewBest_ = false;
  int _swishMultiple = 1;
  int perfect = 0;
  // This run's targets: 0 if there is none, or it has been reached.
  int challengeScore = 0;
  int challengePerfect = 0;
};

}  // namespace winghoop
