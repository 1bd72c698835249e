/*
 * Keeps the menu, play or death state across scene loads and tells listeners when it is entered.
 */
#include "games/skidlane/run/gameplay_controller.h"

#include "engine/scene/scenes.h"
#include "games/skidlane/road/pool.h"
#include "games/skidlane/run/score_handler.h"
#include "games/skidlane/run/varnel_game_manager.h"
#include "hub/core/loader/dont_destroy_destroyer.h"
#include "kits/run/report.h"

namespace SkidLane {

using namespace engine;

void GameplayController::OnWake() {
  if (!BecomeInstance(_instance)) return;
  Owner().Persist();
  hub::DontDestroyDestroyer::Instance->AddChild(Owner());
}

void GameplayController::Enter(states next) {
  // Stored before the event, so a listener that asks state() gets the new value.
  _state = next;
  onSatateChanged(next);
}

void GameplayController::Play() {
  if (_state != states::PLAY) Enter(states::PLAY);
}

void GameplayController::Death() {
  VarnelGameManager::instance->GameOver(0);
  // A second death in a row is not announced again, though it is still reported.
  if (_state == states::PLAY) Enter(states::DEATH);
  kits::ReportRun("SkidLane", ScoreHandler::instance->score());
}

void GameplayController::Reload() {
  // Listeners hear of the menu before the pools are emptied.
  Enter(states::MENU);
  PoolManager::DisposeAll();
  scenes::Load(scenes::ActiveName());
}

}  // namespace SkidLane
