/*
 * Follows the play state with its panels and runs the timed announcements as routines. State
 * changes arrive through a subscription made at start, while level-ups, perfect counts and revive
 * answers come in as direct calls.
 */
#include "games/skidlane/screens/ui_controller.h"

#include "engine/frame/time.h"
#include "games/skidlane/road/level_controller.h"
#include "games/skidlane/run/camera_controller.h"
#include "games/skidlane/run/varnel_game_manager.h"
#include "kits/run/revive.h"

namespace SkidLane {

using namespace engine;

void UIController::OnStart() {
  Subscribe(GameplayController::instance()->onSatateChanged, &UIController::OnStateChanged);
}

// Only closes the death panel, on any state but DEATH; entering DEATH leaves the panel as it was.
void UIController::OnStateChanged(states state) {
  _panelGame->SetActive(state == states::PLAY);
  if (state != states::DEATH) _panelDeath->SetActive(false);
}

void UIController::LeveUp() {
  StartRoutine(ShowLevelUp());
  ColorsManager::instance->ChangeCameraColor();
}

Routine UIController::ShowLevelUp() {
  _panelLevelUp->SetActive(true);
  co_await Seconds(_levelUpTime);
  _panelLevelUp->SetActive(false);
}

void UIController::SetPerfectCount(int count) {
  _textPerfect->text = count > 0 ? "PERFECT: " + std::to_string(count) : "";
  // Refills the time of a routine that is already running, so a new perfect exit prolongs the text
  // instead of starting a second countdown. A count of 0 empties the text at once.
  _timerPerfect = _textPerfectTime;
  if (count > 0 && !_isPerfectShowing) StartRoutine(ShowPerfect());
}

Routine UIController::ShowPerfect() {
  _isPerfectShowing = true;
  _textPerfect->Owner().SetActive(true);
  while (_timerPerfect > 0) {
    _timerPerfect -= time::Delta();
    co_await NextFrame();
  }
  _textPerfect->Owner().SetActive(false);
  _isPerfectShowing = false;
}

void UIController::SecondChanceCallback() {
  // The car is put back before play resumes, so the run does not go on from where it crashed.
  LevelController::instance()->ResetCar();
  GameplayController::instance()->Play();
}

void UIController::CancelRevive() {
  kits::CloseReviveOffer();
  VarnelGameManager::instance->EndRun();
}

}  // namespace SkidLane
