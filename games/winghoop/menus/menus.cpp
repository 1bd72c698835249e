/*
 * Fills the menus with the run's figures and ties their buttons to the menu stack, the sound
 * switches and the app's exit. Button handlers are attached once, in OnStart, while whatever must
 * be fresh at each showing is set in OnEnabled.
 */
#include "games/winghoop/menus/menus.h"

#include "engine/frame/lifecycle.h"
#include "games/winghoop/menus/sound_controller.h"
#include "games/winghoop/run/game_manager.h"
#include "hub/core/language/tr.h"
#include "hub/core/panels/challenge_panel.h"
#include "kits/menus/level_loader.h"
#include "kits/run/report.h"

namespace winghoop {

using namespace engine;

namespace {

// The menus outlive the scene's score, so they never keep it.
const ScoreController& CurrentScore() { return *Find<ScoreController>(); }

// The button goes dead first, so that a second tap while the menu plays out cannot close the one
// beneath it. The menu's OnEnabled brings it back.
void CloseWith(Button& button) {
  button.interactable = false;
  MenuController::GetInstance()->CloseMenu();
}

}  // namespace

void MainMenu::OnStart() {
  OnButtonPressed(_settingsButton, [] { MenuController::GetInstance()->OpenMenu(MenuType::Setting); });
}

void MainMenu::ChallengeButton() { hub::ChallengePanel::Instance->OpenChallengePanel(); }

void GameplayMenu::OnEnabled() {
  Subscribe(GameManager::OnScoreUpdated, &GameplayMenu::ShowScore);
  // The event tells only of later goals, so the label is set here too. After a revive that is the
  // score so far, not 0.
  ShowScore(CurrentScore().Score());
}

void GameplayMenu::OnDisabled() { Unsubscribe(GameManager::OnScoreUpdated); }

void GameoverMenu::OnEnabled() {
  _restartButton->interactable = _homeButton->interactable = true;

  const ScoreController& run = CurrentScore();
  _scoreText->text = hub::Tr("WINGHOOP_LAST", run.Score());
  _bestScoreText->text = hub::Tr("WINGHOOP_BEST", run.GetBestScore());
  newBest->SetActive(run.IsNewBest());
  kits::ReportRun("WingHoop", run.Score());
}

void GameoverMenu::OnStart() {
  OnButtonPressed(_restartButton, [this] { BackToTitle(); });
  OnButtonPressed(_homeButton, [this] { BackToTitle(); });
}

void GameoverMenu::BackToTitle() {
  // Either button starts the same reload, so both go dead together until the next showing.
  _restartButton->interactable = _homeButton->interactable = false;
  kits::LevelLoader::ReloadLevelAsync(*this, [] { MenuController::GetInstance()->SwitchMenu(MenuType::Main); });
}

void SettingsMenu::OnStart() {
  // These copies are read once, and from then on take whatever each toggle returns.
  _musicState = kMusicState.IsOn();
  _sfxState = kSfxState.IsOn();
  OnButtonPressed(_musicButton, [this] { _musicState = SoundController::GetInstance()->ToggleMusic(); });
  OnButtonPressed(_sfxButton, [this] { _sfxState = SoundController::GetInstance()->ToggleFX(); });
  OnButtonPressed(_backButton, [this] { CloseWith(*_backButton); });
}

void ExitMenu::OnStart() {
  OnButtonPressed(_yesButton, lifecycle::Quit);
  OnButtonPressed(_noButton, [this] { CloseWith(*_noButton); });
}

}  // namespace winghoop
