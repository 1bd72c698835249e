/*
 * Keeps the score on show during a run: ScoreManager raises OnScoreUpdated, and the menu,
 * subscribed only while enabled, redraws the text and has ScoreManager raise the stored best.
 */
#include "games/slabtower/menus/gameplay_menu.h"

#include "engine/frame/time.h"
#include "games/slabtower/menus/menu_manager.h"
#include "games/slabtower/score_manager.h"

namespace SlabTower {

void GameplayMenu::OnEnabled() { Subscribe(ScoreManager::OnScoreUpdated, &GameplayMenu::UpdateScore); }

void GameplayMenu::OnDisabled() { Unsubscribe(ScoreManager::OnScoreUpdated); }

void GameplayMenu::OnStart() {
  OnButtonPressed(_pauseButton, [this] { PauseButtonPressed(); });
}

void GameplayMenu::SetEnable() {
  Menu::SetEnable();
  UpdateScore();
}

void GameplayMenu::UpdateScore() {
  _scoreText->text = std::to_string(ScoreManager::Instance->Score());
  ScoreManager::Instance->UpdateBestScore();
}

void GameplayMenu::PauseButtonPressed() {
  // PauseMenu::ResumeButtonPressed sets the scale back to 1.
  engine::time::SetScale(0);
  MenuManager::Instance()->OpenMenu(MenuType::Pause);
}

}  // namespace SlabTower
