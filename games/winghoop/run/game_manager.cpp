/*
 * Steers a run by events: the first jump opens the score display, goals add to the score, and a
 * lost ball ends the run or brings the offer of a revive. While the offer stands, each frame polls
 * for its answer. Two flags hold the state: the offer is open exactly while the run is over and
 * its revive is unspent.
 */
#include "games/winghoop/run/game_manager.h"

#include "games/winghoop/hoops/rim_behaviour.h"
#include "games/winghoop/menus/sound_controller.h"
#include "hub/services/ads/ad_manager.h"
#include "kits/run/revive.h"

namespace winghoop {

namespace {
constexpr int kLeastScoreForRevive = 3;
}

void GameManager::OnWake() {
  _scoreController = Get<ScoreController>();
  Instance = this;
}

void GameManager::OnEnabled() {
  Subscribe(RimBehaviour::OnGoal, &GameManager::HandleGoal);
  Subscribe(RimBehaviour::OnGameEnd, &GameManager::GameEnd);
  Subscribe(PlayerMovement::OnFirstJump, &GameManager::StartGameplay);
}

void GameManager::OnDisabled() {
  Unsubscribe(RimBehaviour::OnGoal);
  Unsubscribe(RimBehaviour::OnGameEnd);
  Unsubscribe(PlayerMovement::OnFirstJump);
}

void GameManager::OnStart() {
  _menuController = MenuController::GetInstance();
  hub::AdManager::instance->ShowBanner();
}

void GameManager::OnFrame() {
  if (!IsOfferingRevive()) return;
  switch (kits::PollRevive()) {
    case kits::ReviveAnswer::Granted:
      RevivePlayer();
      // RevivePlayer has already cleared _isGameOver, so polling stops. Clearing isRevive as well
      // makes the next loss final.
      kits::CloseReviveOffer();
      isRevive = false;
      break;
    case kits::ReviveAnswer::TimedOut: EndForGood(); break;
    case kits::ReviveAnswer::Waiting: break;
  }
}

void GameManager::StartGameplay() { _menuController->SwitchMenu(MenuType::Gameplay); }

void GameManager::HandleGoal(bool swish) {
  _scoreController->AddScore(swish);
  // A revive puts the ball back where it was at the latest goal.
  _lastGoalPosition = _player->Owner().Position2D();
  OnScoreUpdated(_scoreController->Score());
}

void GameManager::GameEnd() {
  // Takes the old value while setting the flag, so repeated end signals do nothing until a revive
  // clears it.
  if (std::exchange(_isGameOver, true)) return;
  _player->PlayerDeath(true);
  // A run of 2 points ends here at once, and one of 3 gets the offer.
  if (isRevive && _scoreController->Score() >= kLeastScoreForRevive) {
    kits::OfferRevive();
  } else {
    EndForGood();
  }
  SoundController::GetInstance()->PlayAudio(AudioType::GAMEOVER);
}

void GameManager::RevivePlayer() {
  _isGameOver = false;
  _menuController->SwitchMenu(MenuType::Gameplay);
  _player->Revive(_lastGoalPosition);
}

void GameManager::CancelRevive() {
  if (!IsOfferingRevive()) return;
  EndForGood();
  kits::CloseReviveOffer();
}

void GameManager::EndForGood() {
  // _isGameOver stays set, so this is what closes the offer and stops OnFrame from polling.
  isRevive = false;
  _menuController->SwitchMenu(MenuType::GameOver);
}

}  // namespace winghoop
