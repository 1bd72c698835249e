/*
 * Drives a run through its states and announces each change through GameStateChanged. The first
 * fall offers a revive, which OnFrame() polls for an answer; a refusal, a timeout or a later fall
 * ends the run for good.
 */
#include "games/puddlehop/run/game_manager.h"

#include "engine/frame/lifecycle.h"
#include "engine/frame/system.h"
#include "engine/scene/scenes.h"
#include "games/puddlehop/run/score_manager.h"
#include "kits/managers/game_singleton.h"
#include "kits/run/revive.h"

namespace PuddleHop {

using namespace engine;

namespace {

constexpr int kFrameRate = 60;

struct Restart {
  bool isSet = false;
};

}  // namespace

// Kept for the whole app, not in the scene, so it outlasts the reload that a restart makes.
bool& GameManager::isRestart() { return AppWide<Restart>().isSet; }

void GameManager::OnWake() { kits::TakeOver(*this, Instance); }

void GameManager::OnStart() {
  lifecycle::SetFrameRate(kFrameRate);
  ScoreManager::Instance->Reset();
  isReviving = true;
  SetGameState(GameState::Prepare);
  CreateStartingTrack();
  // Comes last because play needs the score reset and the starting track laid.
  if (isRestart()) PlayGame();
}

void GameManager::OnFrame() {
  if (!isGameOver || !isReviving) return;
  switch (kits::PollRevive()) {
    case kits::ReviveAnswer::Granted:
      SetContinueGame();
      kits::CloseReviveOffer();
      isReviving = false;
      isGameOver = false;
      break;
    case kits::ReviveAnswer::TimedOut:
      // Must be cleared before GameOver(), which would otherwise offer the revive again.
      isReviving = false;
      GameOver();
      break;
    case kits::ReviveAnswer::Waiting: break;
  }
}

void GameManager::SetGameState(PuddleHop::GameState state) {
  // The new state is stored before listeners hear of it, so they read the same value from
  // GameState(). Setting the current state again raises no event.
  if (std::exchange(gameState, state) != state) GameStateChanged(state);
}

void GameManager::PlayGame() {
  SetGameState(GameState::Playing);
  if (!isReviving) StartRoutine(ChangingGroundColor());
}

void GameManager::GameOver() {
  isGameOver = true;
  if (isReviving) {
    SetGameState(GameState::Revive);
    kits::OfferRevive();
  } else {
    SetGameState(GameState::GameOver);
    isRestart() = true;
  }
}

void GameManager::cancelRevive() {
  isReviving = false;
  kits::CloseReviveOffer();
  GameOver();
}

void GameManager::SetContinueGame() {
  // Pickups are cleared so that none lies in the ball's way once the platforms slide to the
  // middle.
  for (const auto& coin : listCoinControl) coin->Owner().SetActive(false);
  for (const auto& obstacle : listObstacle) obstacle->Owner().SetActive(false);
  camControl->MoveToCenter(pathMovingTime);
  StartRoutine(MoveAllPathsToCenter());
}

void GameManager::LoadScene(std::string sceneName, float delay) {
  StartRoutine(LoadingScene(std::move(sceneName), delay));
}

// The name is taken by value because the routine outlives its caller: a reference could dangle
// after the wait.
Routine GameManager::LoadingScene(std::string sceneName, float delay) {
  co_await Seconds(delay);
  scenes::Load(sceneName);
}

}  // namespace PuddleHop
