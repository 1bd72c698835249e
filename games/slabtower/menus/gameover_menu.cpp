/*
 * Shows the score, the best and the new-best badge each time the menu is enabled, and reports the
 * run at the same moment. Leaving locks both buttons, reloads the level and then switches to the
 * menu asked for.
 */
#include "games/slabtower/menus/gameover_menu.h"

#include "games/slabtower/menus/menu_manager.h"
#include "games/slabtower/save_data.h"
#include "games/slabtower/score_manager.h"
#include "hub/core/language/tr.h"
#include "kits/menus/level_loader.h"
#include "kits/run/report.h"

namespace SlabTower {

void GameoverMenu::OnStart() {
  OnButtonPressed(_restartButton, [this] { RestartButton(); });
  OnButtonPressed(_homeButton, [this] { HomeButton(); });
}

void GameoverMenu::SetEnable() {
  Menu::SetEnable();
  AllowPresses(true);
  SetScoreDisplay();
}

void GameoverMenu::SetScoreDisplay() {
  const int score = ScoreManager::Instance->Score();
  _scoreText->text = std::to_string(score);
  _bestScoreText->text = hub::Tr("BEST_N", SaveData::GetBestScore());

  _newBestBadge->SetActive(false);  // its confetti flies each time it is switched on
  _newBestBadge->SetActive(ScoreManager::Instance->IsNewBest());
  kits::ReportRun("SlabTower", score);
}

void GameoverMenu::ReloadInto(MenuType next) {
  AllowPresses(false);
  // The callback takes only next, by value, and asks for the MenuManager when it runs, because the
  // reload builds the scene and its menus anew.
  kits::LevelLoader::ReloadLevelAsync(*this, [next] { MenuManager::Instance()->SwitchMenu(next); });
}

void GameoverMenu::AllowPresses(bool allowed) {
  _restartButton->interactable = allowed;
  _homeButton->interactable = allowed;
}

}  // namespace SlabTower
