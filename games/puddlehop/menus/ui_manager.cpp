/*
 * Switches the game scene's screens as the run changes state and passes button presses on to the
 * managers. Labels are not pushed to it: OnFrame() reads score, coins and gift state afresh. A
 * gift is first promised to CoinManager, then counted out by the rewards panel after a delay, and
 * whatever is still owed is settled when this object is destroyed.
 */
#include "games/puddlehop/menus/ui_manager.h"

#include "engine/scene/scenes.h"
#include "games/puddlehop/names.h"
#include "games/puddlehop/run/score_manager.h"
#include "games/puddlehop/sound_manager.h"
#include "games/puddlehop/store/coin_manager.h"
#include "games/puddlehop/store/daily_reward_manager.h"
#include "hub/core/panels/challenge_panel.h"
#include "kits/managers/game_singleton.h"
#include "kits/run/report.h"

namespace PuddleHop {

using namespace engine;

namespace {

constexpr float kGameOverDelay = 0.5f;
constexpr float kStoreDelay = 0.5f;
constexpr float kGiftDelay = 0.5f;

}  // namespace

void UIManager::OnWake() { kits::TakeOver(*this, Instance); }

void UIManager::OnStart() {
  // On a restart GameManager starts playing from its own OnStart(), and the state event sets the
  // screens. Hiding them here could undo that if this ran second.
  if (GameManager::isRestart()) return;
  HidePanels();
  gameplayUI->SetActive(false);
  restartBtn->SetActive(false);
  dailyRewardBtn->Owner().SetActive(false);
}

void UIManager::OnFrame() {
  UpdateMuteButtons();
  scoreTxt->text = std::to_string(ScoreManager::Instance->Score());
  bestScoreTxt->text = std::to_string(ScoreManager::Instance->BestScore());
  coinsTxt->text = std::to_string(CoinManager::Instance->currentCoins());
  rewardText->text = DailyRewardManager::Instance->ButtonText();
  dailyRewardBtn->interactable = DailyRewardManager::Instance->CanRewardNow();
}

// A gift's count ends with the scene.
void UIManager::OnDestroyed() {
  // The coin manager may be destroyed before this object when the scene closes, hence the check.
  if (CoinManager::Instance) CoinManager::Instance->SettleGift();
}

void UIManager::OnGameStateChanged(GameState state) {
  if (state == GameState::Playing) {
    HidePanels();
    gameplayUI->SetActive(true);
    gameOverUI->SetActive(false);
  } else if (state == GameState::GameOver) {
    // The delay leaves the end of the run in view before the menu covers it. Prepare and Revive
    // change no screens here.
    CallAfter(kGameOverDelay, &UIManager::ShowGameOverUI, "ShowGameOverUI");
  }
}

void UIManager::HidePanels() {
  reviveUI->SetActive(false);
  rewardedCoinsControl->Owner().SetActive(false);
}

void UIManager::ShowGameOverUI() {
  HidePanels();
  gameplayUI->SetActive(false);
  gameOverUI->SetActive(true);
  // The menu that opened with the play button now offers a restart instead, because a new run
  // needs the scene loaded again.
  playBtn->SetActive(false);
  restartBtn->SetActive(true);
  dailyRewardBtn->Owner().SetActive(true);
  kits::ReportRun("PuddleHop", ScoreManager::Instance->Score());
}

void UIManager::UpdateMuteButtons() {
  const bool muted = SoundManager::IsMuted();
  soundOnBtn->SetActive(!muted);
  soundOffBtn->SetActive(muted);
}

void UIManager::PlayBtn() {
  playBtn->SetActive(false);
  gameOverUI->SetActive(false);
  GameManager::Instance->PlayGame();
}

// Loading the active scene again is enough to play: by the time this button shows, GameManager has
// set isRestart(), which survives the load.
void UIManager::RestartBtn(float delay) { GameManager::Instance->LoadScene(scenes::ActiveName(), delay); }

void UIManager::CharacterBtn() { GameManager::Instance->LoadScene(kStoreScene, kStoreDelay); }

void UIManager::ChallengeButton() { hub::ChallengePanel::Instance->OpenChallengePanel(); }

void UIManager::ToggleSound() { SoundManager::Instance->ToggleMute(); }

void UIManager::PlayButtonSound() { SoundManager::PlayButton(); }

void UIManager::SettingBtn() {
  settingAnim->Play(settingBtns_Show);
  servicesAnim->Play(servicesBtns_Hide);
}

void UIManager::BackBtn() {
  settingAnim->Play(settingBtns_Hide);
  servicesAnim->Play(servicesBtns_Show);
}

void UIManager::DailyRewardBtn() {
  // The waiting time is reset before the gift is handed out, so OnFrame() judges the button by the
  // new time while the coins are still being counted.
  DailyRewardManager::Instance->ResetNextRewardTime();
  StartReward(kGiftDelay, DailyRewardManager::Instance->GetRandomReward());
}

void UIManager::StartReward(float delay, int coins) {
  // The promise comes before the delay, so leaving the scene during the wait or the count does not
  // lose the gift: OnDestroyed() settles it.
  CoinManager::Instance->PromiseGift(coins);
  StartRoutine(RewardingCoins(delay, coins));
}

Routine UIManager::RewardingCoins(float delay, int coins) {
  co_await Seconds(delay);
  // The panel is switched on before the count starts, as the count is a routine of the panel's own
  // component.
  rewardedCoinsControl->Owner().SetActive(true);
  rewardedCoinsControl->StartReward(coins);
}

}  // namespace PuddleHop
