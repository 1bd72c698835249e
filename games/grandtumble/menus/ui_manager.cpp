/*
 * Drives the game's screens from two sources: state events switch groups of elements, and a check
 * in each frame refreshes the numbers, the gift countdown and the sound buttons. OnStart hides
 * everything and then shows the start screen; Playing brings the play display, and GameOver brings
 * its screen after a delay. Button handlers mostly pass the request on to the manager concerned.
 * The daily gift is drawn here, and the reward panel then opens it.
 */
#include "games/grandtumble/menus/ui_manager.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "games/grandtumble/managers/coin_manager.h"
#include "games/grandtumble/managers/daily_reward_controller.h"
#include "games/grandtumble/managers/score_manager.h"
#include "games/grandtumble/managers/sound_manager.h"
#include "games/grandtumble/menus/reward_ui_controller.h"
#include "games/grandtumble/names.h"
#include "games/grandtumble/run/game_manager.h"
#include "hub/core/panels/challenge_panel.h"
#include "kits/run/report.h"

namespace GrandTumble {

using namespace engine;

namespace {

constexpr float kRestartDelay = 0.2f;
constexpr float kGameOverDelay = 1;
constexpr float kNoticeSeconds = 1;

void Switch(bool on, std::initializer_list<Handle<Object>> elements) {
  for (const Handle<Object>& element : elements) element->SetActive(on);
}

void Show(std::initializer_list<Handle<Object>> elements) { Switch(true, elements); }

void Hide(std::initializer_list<Handle<Object>> elements) { Switch(false, elements); }

}  // namespace

void UIManager::OnEnabled() {
  // The event is static and outlives this component, so OnDisabled has to unsubscribe or later
  // changes would still call it.
  Subscribe(GameManager::GameStateChanged, &UIManager::OnGameStateChanged);
  Subscribe(ScoreManager_GrandTumble::ScoreUpdated, [this] { scoreAnimator->Play("NewScore"); });
}

void UIManager::OnDisabled() {
  Unsubscribe(GameManager::GameStateChanged);
  Unsubscribe(ScoreManager_GrandTumble::ScoreUpdated);
}

void UIManager::OnStart() {
  scoreAnimator = score->Get<Animator>();
  // Both animators must be fetched before ShowStartUI, which may update the gift button and set a
  // trigger on its animator.
  dailyRewardAnimator = dailyRewardBtn->Get<Animator>();
  Reset();
  ShowStartUI();
}

void UIManager::OnFrame() {
  score->text = std::to_string(ScoreManager_GrandTumble::Instance->Score());
  bestScore->text = std::to_string(ScoreManager_GrandTumble::Instance->HighScore());
  coinText->text = std::to_string(CoinManager_GrandTumble::Instance->Coins());
  // The button's text is a running countdown, so it is rebuilt in each frame while the button is
  // switched on.
  if (!DailyRewardController::Instance->disable && dailyRewardBtn->IsSwitchedOn()) UpdateDailyRewardBtn();
  if (settingsUI->IsSwitchedOn()) UpdateSoundButtons();
}

void UIManager::OnGameStateChanged(kits::GameState newState, kits::GameState /*oldState*/) {
  if (newState == kits::GameState::Playing) ShowGameUI();
  // Only a final death gets here. While a revive is on offer the state has not changed, so the
  // play display stays.
  if (newState == kits::GameState::GameOver) CallAfter(kGameOverDelay, &UIManager::ShowGameOverUI, "ShowGameOverUI");
}

void UIManager::Reset() {
  // The elements of all the screens go, and ShowStartUI then brings back its own. The reward panel
  // and the floor cleaner notice are not in the list.
  Hide({settingsUI, header, title->Owner(), score->Owner(), newBestScore, tapToStart, mainButtons, menuButtons,
        dailyRewardBtn, invicibleUI});
}

void UIManager::ShowStartUI() {
  Hide({settingsUI});
  Show({header, title->Owner(), tapToStart, mainButtons});
  // Once a run has ended, the gift is offered on the game-over screen instead.
  if (GameManager::GameCount() == 0) ShowDailyRewardBtn();
}

void UIManager::ShowGameUI() {
  Show({header, score->Owner()});
  // The gift button goes too, which also stops its countdown updates in OnFrame during play.
  Hide({title->Owner(), tapToStart, mainButtons, dailyRewardBtn});
}

void UIManager::ShowGameOverUI() {
  // The state event fires only on a change, so repeated calls to GameOver in a finished run do not
  // report it again.
  kits::ReportRun("GrandTumble", ScoreManager_GrandTumble::Instance->Score());
  Show({header, score->Owner(), menuButtons});
  Hide({title->Owner(), tapToStart, settingsUI});
  // Set either way, so a run without a new record hides the badge.
  newBestScore->SetActive(ScoreManager_GrandTumble::Instance->HasNewHighScore());
  ShowDailyRewardBtn();
}

void UIManager::ShowDailyRewardBtn() {
  if (DailyRewardController::Instance->disable) return;
  Show({dailyRewardBtn});
  UpdateDailyRewardBtn();
}

void UIManager::UpdateDailyRewardBtn() {
  const DailyRewardController& daily = *DailyRewardController::Instance;
  // Checked again in each update, so the button changes by itself when the wait reaches zero.
  if (daily.CanRewardNow()) {
    dailyRewardBtnText->text = "GRAB YOUR REWARD!";
    dailyRewardAnimator->SetTrigger("activate");
  } else {
    const kits::Countdown left(daily.TimeUntilReward());
    // Each part is padded to two digits: 1 hour, 2 minutes and 5 seconds left read 01:02:05.
    dailyRewardBtnText->text = fmt::format("REWARD IN {:02}:{:02}:{:02}", left.hours, left.minutes, left.seconds);
    dailyRewardAnimator->SetTrigger("deactivate");
  }
}

void UIManager::UpdateSoundButtons() {
  // Each pair shows exactly one button, which stands for the present setting.
  soundOnBtn->SetActive(!Sounds::IsMuted());
  soundOffBtn->SetActive(Sounds::IsMuted());
  musicOnBtn->SetActive(!Sounds::IsMusicOff());
  musicOffBtn->SetActive(Sounds::IsMusicOff());
}

void UIManager::StartGame() { gameManager->StartGame(); }

void UIManager::EndGame() { gameManager->GameOver(); }

void UIManager::RestartGame() { gameManager->RestartGame(kRestartDelay); }

void UIManager::GrabDailyReward() {
  const DailyRewardController& daily = *DailyRewardController::Instance;
  // The button stays on screen during the countdown, so a press before the gift is due has to be
  // turned away here.
  if (!daily.CanRewardNow()) return;
  // The amount is drawn and rounded once, and the panel counts up to that same number and promises
  // it to the wallet.
  ShowRewardUI(kits::RoundedGift(daily.GetRandomReward()));
  // The next wait starts now, not when the panel's animation ends.
  daily.ResetNextRewardTime();
}

void UIManager::ShowRewardUI(int reward) {
  // Close switches the whole panel off, so it must be switched on again for each gift.
  Show({rewardUI});
  rewardUI->Get<RewardUIController>()->Reward(reward);
}

// The panel decides: while a gift is being opened it ignores the request.
void UIManager::HideRewardUI() { rewardUI->Get<RewardUIController>()->Close(); }

void UIManager::ShowCharacterSelectionScene() { scenes::Load(kStoreScene); }

void UIManager::ToggleSound() { Sounds::Instance->ToggleMute(); }

void UIManager::ToggleMusic() { Sounds::Instance->ToggleMusic(); }

void UIManager::ButtonClickSound() { Utilities_GrandTumble::ButtonClickSound(); }

void UIManager::ChallengeButton() { hub::ChallengePanel::Instance->OpenChallengePanel(); }

Routine UIManager::FloorCleanerText() {
  clean->SetActive(true);
  co_await Seconds(kNoticeSeconds);
  clean->SetActive(false);
}

void UIManager::ShowInvicibleTimeImg() {
  Show({invicibleUI});
  // The image starts full. Nothing in this class drains it, and it stays up until
  // HideInvicibleTimeImg is called.
  invicibleTimeImg->fill = 1;
}

}  // namespace GrandTumble
