/*
 * Turns events of the shooter and the game manager into the board's own two. Its beginning follows
 * each change to Playing. Its end follows a wait, which fresh balls can cut short, and a second
 * wait then leads to the game over.
 */
#include "games/orbmeld/board/board_state_handler.h"

#include "games/orbmeld/game_play_setting.h"
#include "kits/run/revive.h"

namespace orbmeld {

void BoardStateHandler_OM::OnWake() {
  ballShooter = Get<BallShooter_OM>();
  Subscribe(ballShooter->OnRunningOutOfBall, &BoardStateHandler_OM::OnRunningOutOfAmmoHandle);
  Subscribe(ballShooter->OnMoreBallsAdded, &BoardStateHandler_OM::OnMoreBallsAddedHandle);
  Subscribe(GameManager_OM::GameStateChanged, &BoardStateHandler_OM::OnGameStateChanged);
}

void BoardStateHandler_OM::OnGameStateChanged(GameState newState, GameState) {
  if (newState == GameState::Playing) OnBoardCreated();
}

void BoardStateHandler_OM::OnRunningOutOfAmmoHandle() {
  GameManager_OM& game = *GameManager_OM::Instance;
  if (game.isReviving) {
    game.isGameOver = true;
    kits::OfferRevive();
  } else if (!boardDestroyed_ && !gameOverCoroutine.IsRunning()) {
    // The test for a running routine keeps a repeated report from starting a second wait.
    gameOverCoroutine = StartRoutine(OnRunningOutOfAmmoHandleCoroutine());
  }
}

// A destroyed board takes no more shots, so from then on nothing may call the end off.
void BoardStateHandler_OM::OnMoreBallsAddedHandle() {
  if (!boardDestroyed_) gameOverCoroutine.Stop();
}

engine::Routine BoardStateHandler_OM::OnRunningOutOfAmmoHandleCoroutine() {
  const Setting& setting = mainSceneInstaller->GamePlaySetting().BoardStateHandlerSetting();
  co_await engine::Seconds(setting.OnBoardDestroyedDelayTime());
  // Set before the event, so that a handler which adds balls can't stop this routine between the
  // board's end and the game over.
  boardDestroyed_ = true;
  OnBoardDestroyed();
  co_await engine::Seconds(setting.GameOverDelayTime());
  GameManager_OM::OnGameOver();
}

}  // namespace orbmeld
