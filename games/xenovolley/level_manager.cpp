/*
 * Moves the game between menu, run and result, and shows or hides the advertising banner along the
 * way. MainMenu only passes the click on to LevelManager, while the end of a run loads no scene
 * and opens a panel over the current one.
 */
#include "games/xenovolley/level_manager.h"

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "games/xenovolley/score_keeper.h"
#include "games/xenovolley/screens/ui_display.h"
#include "hub/services/ads/ad_manager.h"
#include "kits/run/report.h"

namespace XenoVolley {

using namespace engine;

void LevelManager::LoadGame() {
  if (ScoreKeeper::instance) ScoreKeeper::instance->ResetScore();
  scenes::Load(kPlayScene);
}

void LevelManager::LoadMainMenu() { scenes::Load(kMenuScene); }

void LevelManager::LoadGameOver() {
  kits::ReportRun("XenoVolley", ScoreKeeper::instance->GetPlayerScore());
  UIDisplay::instnace->showGameOver();
  hub::AdManager::instance->ShowBanner();
}

// The name is taken by value, so it stays valid in the coroutine during the wait.
Routine LevelManager::DelayedLoading(std::string sceneName, float delay) {
  co_await Seconds(delay);
  scenes::Load(sceneName);
}

void MainMenu::OnWake() { levelManager = Find<LevelManager>(); }

void MainMenu::OnStart() { hub::AdManager::instance->ShowBanner(); }

void MainMenu::StartGame() {
  levelManager->LoadGame();
  hub::AdManager::instance->HideBanner();
}

}  // namespace XenoVolley
