#pragma once

#include "engine/ui/graphic.h"

// The three ammunition counters of the play screen. Each shows and hides its text's object.
namespace orbmeld {

class Ball_OM;
class BallShooter_OM;
class BoardStateHandler_OM;

class RemainedBallsDisplay_OM : public engine::Component {
 public:
  engine::Handle<engine::Text> remainedBallsText;
  engine::Handle<BallShooter_OM> ballShooter;
  engine::Handle<BoardStateHandler_OM> boardStateHandler;

 private:
  void OnWake() override;
  void UpdateRemainedBallsText(int remainedBalls);
  void Show(bool shown);
};

class AddedMoreBallsDisplay_OM : public engine::Component {
 public:
  engine::Handle<BallShooter_OM> ballShooter;
  engine::Handle<engine::Text> addedMoreBallsText;  // hides itself

 private:
  void OnWake() override;
  void OnMoreBallsAddedHandle(int remaining, int added);

  bool initBoardFlag = false;  // the starting ammunition has come, and it is not announced
};

class RunningOutOfBallsWarning_OM : public engine::Component {
 public:
  engine::Handle<BallShooter_OM> ballShooter;
  engine::Handle<engine::Text> warningDisplayText;
  int warningRange = 5;

 private:
  void OnWake() override;
  void OnABallWasShotHandle(Ball_OM&, int remaining) { Warn(remaining); }
  void OnMoreBallsAddedHandle(int remaining, int) { Warn(remaining); }
  void Warn(int remaining);
};

}  // namespace orbmeld
