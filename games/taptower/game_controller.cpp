/*
 * Turns what the ball hits into score, streak, power meter and the end of the run. A good hit
 * breaks a ring and, outside a power-up, lengthens the streak; above the limit, a held touch feeds
 * the Regenerator, which reports back through OnUsePowerup. During a power-up a bad slice breaks
 * like a good one; otherwise it ends the run through GameManager, whose state event comes back
 * here to swap the whole ball for the broken one. OnStart subscribes through the handles that
 * OnWake fetches, so that order matters.
 */
#include "games/taptower/game_controller.h"

#include "games/taptower/save/keys.h"
#include "games/taptower/save/save_system.h"
#include "games/taptower/tower/child_stack.h"
#include "games/taptower/ui/ui_controller.h"
#include "games/taptower/utilities/extensions.h"
#include "games/taptower/utilities/haptics.h"

namespace TapTower {

using namespace engine;
using namespace Veltrane::Utilities;

namespace {
// A rate of 0.5 is 50 a second: a frame of 0.02 s gives a pace of 2 and a change of 1.
constexpr float kRateScale = 100;
constexpr int kEndBuzzMillis = 100;
}  // namespace

// An empty list also yields 0, so callers that index with the result need at least one skin.
int GameController::AvailablePlayerIndex(std::size_t skinCount) {
  const int index = SaveSystem::GetData<int>(keys::kSkin);
  return index >= 0 && index < static_cast<int>(skinCount) ? index : 0;
}

void GameController::OnWake() {
  _stackController = Get<IStackController>();
  _playerState = Get<IPlayerState>();
  _playerProperties = Get<PlayerProperties>();
  Extensions::ToggleActive(*availablePlayerItems[AvailablePlayerIndex(availablePlayerItems.size())], true);
}

void GameController::OnStart() {
  Subscribe(GameManager::OnCurrentState, &GameController::GameManager_OnCurrentState);
  Subscribe(regenerator->OnUsePowerup, &GameController::Regenerator_OnUsePowerup);
  Subscribe(_playerState->OnHitBadStack, &GameController::PlayerState_OnHitBadStack);
  Subscribe(_playerState->OnHitGoodStack, &GameController::PlayerState_OnHitGoodStack);
  Subscribe(_playerState->OnHitCheckpoint, &GameController::PlayerState_OnHitCheckpoint);
}

void GameController::OnDisabled() {
  Unsubscribe(GameManager::OnCurrentState);
  if (regenerator) Unsubscribe(regenerator->OnUsePowerup);
  if (!_playerState) return;
  Unsubscribe(_playerState->OnHitBadStack);
  Unsubscribe(_playerState->OnHitGoodStack);
  Unsubscribe(_playerState->OnHitCheckpoint);
}

void GameController::OnFrame() {
  const bool isHeld = InputController::HasClicked();
  _stackController->StartBounce(isHeld);

  const float pace = kRateScale * time::Delta();
  if (isHeld) {
    if (_platformCount > maxPlatformCount) regenerator->ModifyMana(fillIncreaseRate * pace);
  } else if (!_isOnPowerup) {
    // At the default rate the streak loses 10 a second, so letting go for 0.1 s takes 4 down to 3,
    // where holding no longer fills the meter.
    _platformCount = std::max(_platformCount - platformCountDecreaseRate * pace, 0.f);
    regenerator->ModifyMana(-fillDecreaseRate * pace);
  }
}

void GameController::GameManager_OnCurrentState(GameState state) {
  if (state != GameState::GameOver) return;
  const int skin = AvailablePlayerIndex(availablePlayerItems.size());
  Extensions::ToggleActive(*availablePlayerItems[skin], false);
  Extensions::ToggleActive(*brokenPlayerItems[skin], true);
  _playerProperties->OnPlayerLost();
}

void GameController::Regenerator_OnUsePowerup(bool on) {
  _isOnPowerup = on;
  _playerProperties->OnPlayerPowerUp(on);
}

void GameController::PlayerState_OnHitGoodStack(Object& slice) {
  // A contact-driven ball on a seam can report a second slice in the step that has ended the run.
  if (GameManager::Instance->CurrentState != GameState::Playing) return;
  DestroyStack(slice);
  if (!_isOnPowerup) ++_platformCount;
}

void GameController::PlayerState_OnHitBadStack(Object& slice) {
  if (GameManager::Instance->CurrentState != GameState::Playing) return;
  if (_isOnPowerup) {
    DestroyStack(slice);
    // Good hits add nothing to the streak during a power-up, so holding feeds the meter again only
    // after it ends and a new streak is built.
    _platformCount = 0;
  } else {
    Haptics::Vibrate(kEndBuzzMillis);
    GameManager::Instance->SetGameState(GameState::GameOver);
  }
}

void GameController::PlayerState_OnHitCheckpoint(Object& checkpoint) {
  // A contact-driven ball reports every bounce on it.
  if (GameManager::Instance->CurrentState != GameState::Playing) return;
  GameManager::Instance->SetGameState(GameState::Completed);
  Haptics::Vibrate(kEndBuzzMillis);
  _playerProperties->OnHitCheckpoint(checkpoint);
}

// The whole ring goes, not just the slice: each child of its parent that has a ChildStack is
// pushed, and the ring scores once however many pieces it has.
void GameController::DestroyStack(Object& slice) {
  for (const auto& sibling : slice.Parent()->Children()) {
    if (const auto piece = sibling->Get<ChildStack>()) piece->ApplyExpForce(slice);
  }
  UpdateScore();
}

void GameController::UpdateScore() {
  UIController::Instance->UpdateFill(-1);
  UIController::Instance->UpdateScore(1);
}

}  // namespace TapTower
