/*
 * Connects the play screen's buttons to the level, and leads from a win to the next level.
 * LevelCompleted starts Celebrate, which spawns the effect, waits and shows the complete panel;
 * its continue button calls LoadNextLevel. The current level and mode are read from
 * LevelManager::Instance.
 */
#include "games/flaskpour/play/play_panels.h"

#include "games/flaskpour/levels/resource_manager.h"
#include "games/flaskpour/menus/game_manager.h"
#include "games/flaskpour/menus/shared_panels.h"
#include "games/flaskpour/play/level_manager.h"
#include "games/flaskpour/toolbox/linq_extensions.h"
#include "games/flaskpour/toolbox/value_extensions.h"
#include "hub/core/language/tr.h"
#include "kits/run/report.h"

namespace flaskpour {

using namespace engine;

namespace {

constexpr float kSecondsToEffect = 0.2f;
constexpr float kSecondsToPanel = 0.5f;

// Valid once LevelManager's OnWake has set Instance and loaded the level.
int LevelNo() { return LevelManager::Instance->Level().no; }

}  // namespace

void GamePlayPanel::OnStart() {
  _lvlTxt->text = hub::Tr("FLASKPOUR_BAR_LEVEL", LevelNo());
  txtTutorial->Owner().SetActive(LevelNo() == 1);
}

// Asked afresh each frame, since neither a pour nor an undo announces a change of the stack.
void GamePlayPanel::OnFrame() { undoButton->interactable = LevelManager::Instance->HaveUndo(); }

void GamePlayPanel::OnClickRestart() {
  GameManager::LoadGame({LevelManager::Instance->GameMode(), LevelManager::Instance->Level()}, false);
}

void GamePlayPanel::OnClickMenu() { SharedUIManager::PausePanel()->Show(); }

void GamePlayPanel::OnClickUndo() { LevelManager::Instance->OnClickUndo(); }

void LevelCompletePanel::OnWake() { _levelTxt->text = hub::Tr("FLASKPOUR_WON_LEVEL", LevelNo()); }

void LevelCompletePanel::OnShowCompleted() {
  _toastTxt->text = LinqExtensions::GetRandom(_toasts);
  _toastTxt->Owner().SetActive(true);
  kits::ReportRun("FlaskPour", LevelNo(), "Level: ");
}

void LevelCompletePanel::OnClickContinue() { UIManager::Instance->LoadNextLevel(); }

void LevelCompletePanel::OnClickMainMenu() {
  GameManager::LoadMenu();
  // The getter gives null without shared panels, hence the test before Showing().
  if (const auto pause = SharedUIManager::PausePanel(); pause && pause->Showing()) pause->Hide();
}

void UIManager::OnEnabled() {
  Subscribe(LevelManager::LevelCompleted, [this] { StartRoutine(Celebrate()); });
}

void UIManager::OnDisabled() { Unsubscribe(LevelManager::LevelCompleted); }

Routine UIManager::Celebrate() {
  co_await Seconds(kSecondsToEffect);
  // Put at depth 0, the plane of the tubes, rather than at the camera's depth.
  Spawn(_winEffect, {.position = VectorExtensions::WithZ(Camera::Main()->ViewportToWorld(anchor::kCenter), 0)});
  co_await Seconds(kSecondsToPanel);
  // Comes 0.2 + 0.5 = 0.7 seconds after the win.
  _levelCompletePanel->Show();
}

void UIManager::LoadNextLevel() {
  const GameMode mode = LevelManager::Instance->GameMode();
  const int next = LevelNo() + 1;
  // Tested first, so GetLevel is asked just for a level that exists.
  if (!ResourceManager::HasLevel(mode, next)) return GameManager::LoadMenu();
  GameManager::LoadGame({mode, ResourceManager::GetLevel(mode, next)});
}

}  // namespace flaskpour
