/*
 * Runs one game from Prepare through Playing to GameOver and announces each change of state. A
 * death comes in through the player's event: the first may lead to a revive offer, whose answer
 * OnFrame then polls, and otherwise the run is counted and ended. Restarting reloads the scene.
 */
#include "games/grandtumble/run/game_manager.h"

#include "engine/frame/system.h"
#include "engine/scene/scenes.h"
#include "games/grandtumble/managers/score_manager.h"
#include "games/grandtumble/run/player_controller.h"
#include "hub/services/ads/ad_manager.h"
#include "kits/run/revive.h"

namespace GrandTumble {

using namespace engine;

namespace {

struct FinishedRuns {
  int count = 0;
};

// A value may pass its limit by part of one increase; the next raise sets it back.
void Raise(float& value, float increase, float limit) { value = value >= limit ? limit : value + increase; }

}  // namespace

// Kept app-wide because a restart reloads the scene and makes a new manager.
int& GameManager::GameCount() { return AppWide<FinishedRuns>().count; }

void GameManager::OnEnabled() {
  Subscribe(PlayerController::PlayerStarted, [] {});
  Subscribe(PlayerController::PlayerDied, &GameManager::GameOver);
}

void GameManager::OnDisabled() {
  Unsubscribe(PlayerController::PlayerStarted);
  Unsubscribe(PlayerController::PlayerDied);
}

void GameManager::OnStart() {
  SetGameState(kits::GameState::Prepare);
  ScoreManager_GrandTumble::Instance->Reset();
  LayBoard();
  hub::AdManager::instance->ShowBanner();
}

void GameManager::OnFrame() {
  RecycleRows();
  if (isGameOver && isReviving) AwaitRevive();
}

void GameManager::SetGameState(kits::GameState state) {
  // The exchange happens before the event fires, so handlers that ask GameState already get the
  // new state.
  if (state != state_) GameStateChanged(state, std::exchange(state_, state));
}

void GameManager::GameOver() {
  isGameOver = true;
  if (isReviving) {
    // The state stays Playing and the run is not counted yet; isReviving stays true so that
    // OnFrame polls for the answer.
    kits::OfferRevive();
  } else {
    ++GameCount();
    SetGameState(kits::GameState::GameOver);
  }
}

void GameManager::AwaitRevive() {
  const kits::ReviveAnswer answer = kits::PollRevive();
  if (answer == kits::ReviveAnswer::Granted) {
    PlayerController::Instance->RevivePlayer();
    kits::CloseReviveOffer();
    // Clearing isReviving uses up the revive, so the next death ends the run.
    isGameOver = isReviving = false;
  } else if (answer == kits::ReviveAnswer::TimedOut) {
    // Must be cleared before GameOver is called, or the offer would be made again. CancelRevive
    // keeps the same order.
    isReviving = false;
    GameOver();
  }
}

void GameManager::CancelRevive() {
  isReviving = false;
  kits::CloseReviveOffer();
  GameOver();
}

void GameManager::RestartGame(float delay) { StartRoutine(ReloadAfter(delay)); }

Routine GameManager::ReloadAfter(float delay) {
  co_await Seconds(delay);
  scenes::Reload();
}

void GameManager::DifficultyConfig() {
  const int score = ScoreManager_GrandTumble::Instance->Score();
  // Zero is a multiple of everything, so it is ruled out first. With the default of 100, scores
  // 100 and 200 pass and 150 does not.
  if (score < 1 || score % scoreToUpdateValue != 0) return;
  Raise(trapFrequency, increaseTrapFrequencyValue, limitedTrapFrequencyValue);
  Raise(obstacleFrequency, increaseObstacleFrequencyValue, limitedObstacleFrequencyValue);
  Raise(hiddenGroundFrequency, increaseHiddenGroundFrequencyValue, limitedHiddenGroundFrequencyValue);
  parentPlayerController->Quicken();
}

}  // namespace GrandTumble
