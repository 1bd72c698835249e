/*
 * Takes a run from preparation through play to its end and announces each change of state. The
 * flags isReviving and isGameOver together hold the stage of the revive: while both are set,
 * OnFrame polls the offer and either adds ammunition or gives the revive up. A restart reloads the
 * scene and leaves a flag for the next manager, which then starts at once.
 */
#include "games/orbmeld/game_manager.h"

#include "engine/frame/lifecycle.h"
#include "engine/frame/system.h"
#include "engine/scene/scenes.h"
#include "games/orbmeld/gearkit.h"
#include "games/orbmeld/shooter/ball_shooter.h"
#include "kits/managers/game_singleton.h"
#include "kits/run/revive.h"

namespace orbmeld {

using Gearkit::SoundManager_OM;

namespace {

constexpr int kReviveAmmos = 10;

// What one load of the scene leaves for the next.
struct Handover {
  bool isRestart = false;
};

}  // namespace

void GameManager_OM::OnWake() { kits::TakeOver(*this, Instance); }

void GameManager_OM::OnStart() {
  engine::lifecycle::SetFrameRate(targetFrameRate);
  // The score manager outlives the scene, so each load has to clear the last run's score.
  Gearkit::ScoreManager_OM::Instance->Reset();
  PrepareGame();
}

void GameManager_OM::SetGameState(kits::GameState state) {
  // The exchange happens before the handlers run, so they already see the new state in GameState()
  // and get the old one as an argument. Setting the present state again raises no event.
  if (state != _gameState) GameStateChanged(state, std::exchange(_gameState, state));
}

void GameManager_OM::PrepareGame() {
  SetGameState(GameState::Prepare);
  // Reading the flag also clears it, so one restart starts only one run by itself.
  if (std::exchange(engine::AppWide<Handover>().isRestart, false)) StartGame();
}

void GameManager_OM::StartGame() {
  SetGameState(GameState::Playing);
  SoundManager_OM& sounds = *SoundManager_OM::Instance;
  if (sounds.background.clip) sounds.PlayMusic(sounds.background, true);
}

void GameManager_OM::OnFrame() {
  if (!isGameOver || !isReviving) return;
  const kits::ReviveAnswer answer = kits::PollRevive();
  if (answer == kits::ReviveAnswer::Granted) Revive();
  if (answer == kits::ReviveAnswer::TimedOut) ForfeitRevive();
}

void GameManager_OM::Revive() {
  ballShooter->AddAmmos(kReviveAmmos);
  kits::CloseReviveOffer();
  // From here on an empty shooter leads to the board's delayed end, not to another offer.
  isReviving = false;
  isGameOver = false;
}

void GameManager_OM::CancelRevive() {
  kits::CloseReviveOffer();
  ForfeitRevive();
}

// The last shot may have won more balls while the offer stood, and then the run goes on.
void GameManager_OM::ForfeitRevive() {
  isReviving = false;
  // Raised again with isReviving now false, the event takes the other branch in
  // BoardStateHandler_OM, towards the game over.
  if (!ballShooter->CurrentBall()) ballShooter->OnRunningOutOfBall();
}

void GameManager_OM::GameOver() {
  isGameOver = true;
  SoundManager_OM& sounds = *SoundManager_OM::Instance;
  if (sounds.background.clip) sounds.StopMusic();
  sounds.PlaySound(sounds.gameOver);
  SetGameState(GameState::GameOver);
}

void GameManager_OM::RestartGame(float delay) {
  // Kept app-wide because this component goes with the scene.
  engine::AppWide<Handover>().isRestart = true;
  StartRoutine(ReloadAfter(delay));
}

engine::Routine GameManager_OM::ReloadAfter(float delay) const {
  co_await engine::Seconds(delay);
  engine::scenes::Reload();
}

}  // namespace orbmeld
