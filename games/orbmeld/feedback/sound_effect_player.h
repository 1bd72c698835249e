/*
 * Connects ball, shooter and board events to sounds through small static handlers. They keep no
 * state and take none of the arguments the events carry; each names its sound by a pointer to a
 * member of the sound manager.
 */
#pragma once

#include "games/orbmeld/board/board_state_handler.h"
#include "games/orbmeld/gearkit.h"
#include "games/orbmeld/shooter/ball_shooter.h"

namespace orbmeld {

// One sound for each of the board's events.
class SoundEffectPlayer_OM : public engine::Component {
 public:
  // This handle and the next must be set before OnWake, which subscribes through them.
  engine::Handle<BallShooter_OM> ballShooter;
  engine::Handle<BoardStateHandler_OM> boardStateHandler;

 private:
  using Sounds = Gearkit::SoundManager_OM;

  void OnWake() override {
    Subscribe(BallMovement_OM::OnABallDestroyed, OnABallDestroyedHandle);
    Subscribe(BallMovement_OM::OnABallExplode, OnABallExplodedHandle);
    Subscribe(ballShooter->OnABallWasShot, OnABallWasShotHandle);
    Subscribe(ballShooter->OnMoreBallsAdded, OnMoreBallsAddedHandle);
    Subscribe(boardStateHandler->OnBoardCreated, OnBoardCreatedHandle);
    Subscribe(boardStateHandler->OnBoardDestroyed, OnBoardDestroyedHandle);
  }

  static void OnABallDestroyedHandle() { Sounds::Play(&Sounds::destroyed); }
  static void OnABallExplodedHandle() { Sounds::Play(&Sounds::explode); }
  static void OnABallWasShotHandle() { Sounds::Play(&Sounds::shoot); }
  static void OnMoreBallsAddedHandle() { Sounds::Play(&Sounds::newAmmos); }
  static void OnBoardCreatedHandle() { Sounds::Play(&Sounds::newGame); }
  // GameManager_OM::GameOver plays this same sound too, after the wait that follows the board's
  // end.
  static void OnBoardDestroyedHandle() { Sounds::Play(&Sounds::gameOver); }
};

}  // namespace orbmeld
