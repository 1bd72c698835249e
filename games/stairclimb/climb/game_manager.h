#pragma once

#include "games/stairclimb/events/event_center.h"
#include "games/stairclimb/progress/progress.h"

namespace StairClimb {

// The state of the run, and the progress that it adds to.
class GameManager : public EventListener, public Progress {
 public:
  static inline engine::Handle<GameManager> Instance;

  bool IsGameStarted = false;
  bool IsGameOver = false;
  bool IsPause = false;
  bool PlayerIsMove = false;  // the climber has jumped at least once
  int gameScore = 0;
  int gameDiamond = 0;

  bool IsPlaying() const { return IsGameStarted && !IsGameOver && !IsPause; }

  // Enters the run's score and diamonds in the progress.
  void RecordRun();
  // Whether the recorded run beat all before it.
  bool IsNewBest() const { return isNewBest_; }

 private:
  void OnWake() override;
  void OnStart() override;

  void AddGameScore();
  void AddGameDiamond();
  void PlayerMove() { PlayerIsMove = true; }

  bool isNewBest_ = false;
};

}  // namespace StairClimb
