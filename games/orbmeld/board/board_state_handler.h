#pragma once

#include "games/orbmeld/game_manager.h"

namespace orbmeld {

class MainSceneInstaller_OM;

// Announces the board's beginning and its end, and decides what follows the last ball: the revive offer, or a wait in
// which new ammunition may still save the run.
class BoardStateHandler_OM : public engine::Component {
 public:
  struct Setting {
    float onBoardDestroyedDelayTime = 5;
    float gameOverDelayTime = 1;

    float OnBoardDestroyedDelayTime() const { return onBoardDestroyedDelayTime; }
    float GameOverDelayTime() const { return gameOverDelayTime; }
  };

  engine::Handle<MainSceneInstaller_OM> mainSceneInstaller;
  engine::Event<> OnBoardCreated;
  engine::Event<> OnBoardDestroyed;

 private:
  void OnWake() override;
  void OnGameStateChanged(GameState newState, GameState oldState);
  void OnRunningOutOfAmmoHandle();
  void OnMoreBallsAddedHandle();
  engine::Routine OnRunningOutOfAmmoHandleCoroutine();

  engine::Handle<BallShooter_OM> ballShooter;
  engine::RoutineHandle gameOverCoroutine;
  bool boardDestroyed_ = false;
};

}  // namespace orbmeld
