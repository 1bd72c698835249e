/*
 * Gives the screens their behaviour: what they show when opened and what their buttons do.
 * SetEnable refreshes a screen each time it is opened, while OnStart connects its buttons. Moving
 * to another stage or run goes through a reload of the level, and the score is held outside the
 * menus, so it must be cleared here when a run ends.
 */
#include "games/spiralorchard/menus/menus.h"

#include "engine/frame/lifecycle.h"
#include "engine/scene/find.h"
#include "games/spiralorchard/run/game_manager.h"
#include "games/spiralorchard/run/stage.h"
#include "hub/core/registry/save_load_system.h"
#include "hub/services/ads/ad_manager.h"
#include "kits/menus/level_loader.h"
#include "kits/run/report.h"

namespace spiralorchard {

using namespace engine;

namespace {

void ReloadWith(Button& button) {
  // Locked first, so that a second press cannot start a second reload.
  button.interactable = false;
  kits::LevelLoader::ReloadLevelAsync(button);
}

}  // namespace

void MainMenu::SetEnable() {
  Menu::SetEnable();
  hub::AdManager::instance->ShowBanner();
  _scoreText->text = std::to_string(hub::Registry().GetActiveGameBestScore());
}

void MainMenu::OnStart() {
  OnButtonPressed(_settingButton, [] { MenuManager::Instance->OpenMenu(MenuType::Setting); });
}

void GameplayMenu::SetEnable() {
  // The base call enables the canvas. The numbers and subscriptions follow, and OnDisabled takes
  // the subscriptions away again.
  Menu::SetEnable();
  _currentStageText->text = std::to_string(StoredStage());
  _nextStageText->text = std::to_string(StageAfter(StoredStage()));
  Subscribe(GameManager::OnUpdateProgressValue, [this](float progress) { _fillImage->fill = progress; });
  Subscribe(ScoreHandler::OnScoreUpdated, [this](int score) { _scoreText->text = std::to_string(score); });
}

void GameplayMenu::OnDisabled() {
  Unsubscribe(GameManager::OnUpdateProgressValue);
  Unsubscribe(ScoreHandler::OnScoreUpdated);
}

void EndScreen::SetEnable() {
  Menu::SetEnable();
  // Undoes the lock set by ReloadWith.
  _nextStageButton->interactable = true;
}

void EndScreen::OnStart() {
  OnButtonPressed(_nextStageButton, [this] { ReloadWith(*_nextStageButton); });
}

void GameOverMenu::SetEnable() {
  Menu::SetEnable();
  _restartButton->interactable = _homeButton->interactable = true;

  // Must come before the score is emptied in the next line.
  const int best = ScoreHandler::GetnSetBestScore();
  // Takes the score and leaves 0 for the next run: with 42 points, the card and the report get 42.
  // EndScreen does not clear it, so the score carries over from stage to stage.
  const int score = std::exchange(ScoreHandler::_score(), 0);
  _scoreText->text = std::to_string(score);
  _bestScoreText->text = std::to_string(best);
  kits::ReportRun("SpiralOrchard", score);
}

void GameOverMenu::OnStart() {
  _menu = MenuManager::Instance;
  OnButtonPressed(_restartButton, [this] { ReloadWith(*_restartButton); });
  OnButtonPressed(_homeButton, [this] { ReloadWith(*_homeButton); });
}

void PauseMenu::OnStart() {
  OnButtonPressed(_resumeButton, [this] { Resume(); });
  OnButtonPressed(_homeButton, [this] { GoHome(); });
}

void PauseMenu::Resume() {
  // The back key stopped time when it opened this menu, so each way out must start it again.
  time::SetScale(1);
  MenuManager::Instance->CloseMenu();
}

void PauseMenu::GoHome() {
  time::SetScale(1);
  // Leaving drops the run's points; nothing is reported on this path.
  ScoreHandler::_score() = 0;
  // The ball falls on until the reload, and what it passes must not count towards the next run.
  Find<ScoreHandler>()->SetEnabled(false);
  kits::LevelLoader::ReloadLevelAsync(*this);
}

void SettingMenu::SetEnable() {
  Menu::SetEnable();
  _backButton->interactable = true;
}

void SettingMenu::OnStart() {
  _sfxState = kSfxState.IsOn();
  _musicState = kMusicState.IsOn();
  _vibrationState = kVibrationState.IsOn();
  ShowIcons();

  OnButtonPressed(_backButton, [this] {
    // The canvas stays up while it animates out, and a second press in that time would call
    // CloseMenu again. SetEnable unlocks the button.
    _backButton->interactable = false;
    MenuManager::Instance->CloseMenu();
  });
  WireSwitch(_sfxButton, _sfxState, [] { return SoundController::Instance->ToggleFX(); });
  WireSwitch(_musicButton, _musicState, [] { return SoundController::Instance->ToggleMusic(); });
  WireSwitch(_vibrationButton, _vibrationState, [] { return SoundController::Instance->ToggleVibration(); });
  if (_privacyButton) OnButtonPressed(_privacyButton, [] {});
}

void SettingMenu::WireSwitch(Handle<Button> button, bool& state, std::function<bool()> toggle) {
  // The reference outlives this call, so state must be a member of the menu and not a local. The
  // toggle changes the setting and returns the new value, which is merely mirrored here for the
  // icon.
  OnButtonPressed(button, [this, &state, toggle = std::move(toggle)] {
    state = toggle();
    ShowIcons();
  });
}

void SettingMenu::ShowIcons() const {
  const auto show = [this](Handle<Image> image, bool on) {
    // Without an image or either of the two arts, the icon is left as it is.
    if (image && _iconTrue && _iconFalse) image->art = on ? _iconTrue : _iconFalse;
  };
  show(_sfxImage, _sfxState);
  show(_MusicImage, _musicState);
  show(_vibrationImage, _vibrationState);
}

void ExitMenu::OnStart() {
  OnButtonPressed(_yesButton, lifecycle::Quit);
  OnButtonPressed(_noButton, [] { MenuManager::Instance->CloseMenu(); });
}

}  // namespace spiralorchard
