/*
 * Switches the game's panels to follow the run and passes button presses on to the managers. At
 * the start of a scene it shows either the title or the gameplay display; from then on changes of
 * the game state drive it, and the slower reactions run as routines that wait first. The round
 * trip between stages closes here: a finished stage fades the panel in and reloads the active
 * scene, and the next Playing state fades it out again. Sound, coin and reward displays are
 * refreshed in every frame instead, so no manager has to announce a change.
 */
#include "games/bladetoss/menus/ui_manager.h"

#include "engine/frame/time.h"
#include "engine/scene/scenes.h"
#include "games/bladetoss/names.h"
#include "games/bladetoss/run/game_manager.h"
#include "games/bladetoss/run/state_manager.h"
#include "games/bladetoss/sound_manager.h"
#include "games/bladetoss/store/coin_manager.h"
#include "games/bladetoss/store/daily_reward_manager.h"
#include "hub/core/language/tr.h"
#include "kits/managers/game_singleton.h"
#include "kits/run/report.h"
#include "kits/skins/ware.h"

namespace BladeToss {

using namespace engine;

namespace {

constexpr float kGameOverDelay = 0.5f;
constexpr float kReviveDelay = 0.5f;
constexpr float kNextStageDelay = 1.5f;
constexpr float kStoreDelay = 0.5f;
constexpr float kRewardDelay = 0.5f;
constexpr float kRewardSeconds = 3;
constexpr float kFadeSeconds = 1;

}  // namespace

void UIManager::OnWake() { kits::TakeOver(*this, Instance); }

// GameManager sets the restart flag when a stage or run ends, so a scene reloaded after that goes
// straight to the gameplay display and skips the title.
void UIManager::OnStart() {
  if (GameManager::IsRestart()) {
    ShowGameplay();
  } else {
    ShowMenu(/*asTitle=*/true);
  }
}

void UIManager::OnFrame() {
  musicOffBtn->SetActive(SoundManager::IsMusicOff());
  musicOnBtn->SetActive(!SoundManager::IsMusicOff());
  soundOffBtn->SetActive(SoundManager::IsMuted());
  soundOnBtn->SetActive(!SoundManager::IsMuted());
  coinsTxt->text = std::to_string(CoinManager_BT::Instance->Coins());
  dailyRewardText->text = DailyRewardManager::Instance->ButtonText();
  // The button stays visible on the game-over menu but takes no press until a reward is due.
  dailyRewardBtn->interactable = DailyRewardManager::Instance->CanRewardNow();
}

// Reactions with a delay are started as routines, so this returns at once and the wait does not
// hold up whoever changed the state.
void UIManager::OnGameStateChanged(GameState state) {
  switch (state) {
    case GameState::Prepare: break;
    case GameState::Playing:
      ShowGameplay();
      ShowStage();
      StartRoutine(FadingOutGameplayPanel());
      break;
    case GameState::Revive: StartRoutine(ShowReviveUI(kReviveDelay)); break;
    case GameState::GameOver: StartRoutine(ShowGameOverUI(kGameOverDelay)); break;
    case GameState::FinishState: StartRoutine(FadingInGameplayPanel(kNextStageDelay)); break;
  }
}

// One panel serves both menus. The title shows the game's name and the play button; after a run,
// the best stage, the restart button and the daily reward take their place.
void UIManager::ShowMenu(bool asTitle) const {
  gameplayUI->SetActive(false);
  gameOverUI->SetActive(true);
  gameNameTxt->Owner().SetActive(asTitle);
  playBtn->SetActive(asTitle);
  highestStateTxt->Owner().SetActive(!asTitle);
  restartBtn->SetActive(!asTitle);
  dailyRewardBtn->Owner().SetActive(!asTitle);
}

void UIManager::ShowGameplay() const {
  gameOverUI->SetActive(false);
  gameplayUI->SetActive(true);
}

// A boss stage swaps the stage number and coin display for the boss panel. The number is still
// written while hidden.
void UIManager::ShowStage() const {
  const bool isBoss = GameManager::Instance->IsBossState();
  bossFightUI->SetActive(isBoss);
  stateUI->SetActive(!isBoss);
  coinUI->SetActive(!isBoss);
  stateTxt->text = hub::Tr("BLADETOSS_STATE", StateManager::Instance->CurrentState());
}

Routine UIManager::ShowGameOverUI(float delay) {
  co_await Seconds(delay);
  StateManager& counter = *StateManager::Instance;
  ShowMenu(/*asTitle=*/false);
  highestStateTxt->text = hub::Tr("BLADETOSS_HIGHEST_STATE", counter.HighestState());
  kits::ReportRun("BladeToss", counter.CurrentState(), "Stage: ");
  // The reset has to come last, because the report above still needs the stage that the run
  // reached.
  counter.ResetState();
}

Routine UIManager::ShowReviveUI(float delay) {
  co_await Seconds(delay);
  GameManager::Instance->GameOver();
}

Routine UIManager::DisableAndEnableGameOverUI() {
  gameOverUI->SetActive(false);
  co_await Seconds(kRewardSeconds);
  gameOverUI->SetActive(true);
}

Routine UIManager::FadeGameplayPanel(float alpha) {
  gameplayPanel->Owner().SetActive(true);
  // Starting from the present alpha lets the same routine fade either way, without a jump if the
  // panel is already partly transparent.
  const float from = gameplayPanel->color.a;
  for (float t = 0; t < kFadeSeconds;) {
    t += time::Delta();
    gameplayPanel->SetAlpha(Lerp(from, alpha, t / kFadeSeconds));
    co_await NextFrame();
  }
}

Routine UIManager::FadingOutGameplayPanel() {
  co_await FadeGameplayPanel(0);
  // FadeGameplayPanel switches the panel on, so it is switched off again here once it is
  // transparent.
  gameplayPanel->Owner().SetActive(false);
}

Routine UIManager::FadingInGameplayPanel(float delay) {
  co_await Seconds(delay);
  co_await FadeGameplayPanel(1);
  // The scene is reloaded under the opaque panel, 1.5 seconds of waiting and 1 second of fading
  // after the stage was finished.
  GameManager::Instance->LoadScene(scenes::ActiveName(), 0);
}

void UIManager::UpdateKnifesImg(int knifeCount, Color disableColor, Color enableColor) const {
  // The images stand for all blades of the stage, the thrown ones first. With 7 images and 5
  // blades left, thrown is 2, so images 0 and 1 get the disabled colour and 2 to 6 the enabled
  // one.
  const int thrown = knifeCountUI->ChildCount() - knifeCount;
  for (int i = 0; i < knifeCountUI->ChildCount(); ++i) {
    knifeCountUI->Child(i)->Get<Image>()->color = i < thrown ? disableColor : enableColor;
  }
}

void UIManager::SetBossName(std::string name) const { bossNameTxt->text = kits::UpperCased(std::move(name)); }

void UIManager::PlayBtn() { GameManager::Instance->PlayingGame(); }

void UIManager::RestartBtn(float delay) { GameManager::Instance->LoadScene(scenes::ActiveName(), delay); }

void UIManager::CharacterBtn() { GameManager::Instance->LoadScene(kStoreScene, kStoreDelay); }

void UIManager::SettingBtn() {
  servicesAnim->Play(servicesBtns_Hide);
  settingAnim->Play(settingBtns_Show);
}

void UIManager::BackBtn() {
  settingAnim->Play(settingBtns_Hide);
  servicesAnim->Play(servicesBtns_Show);
}

void UIManager::ToggleSound() { SoundManager::Instance->ToggleMute(); }

void UIManager::ToggleMusic() { SoundManager::Instance->ToggleMusic(); }

void UIManager::DailyRewardBtn() {
  const DailyRewardManager& reward = *DailyRewardManager::Instance;
  reward.ResetNextRewardTime();
  GameManager::Instance->CreateCoinsForReward(reward.GetRandomReward(), kRewardDelay);
}

void UIManager::SkipBtn() { GameManager::Instance->GameOver(); }

void UIManager::PlayButtonSound() { SoundManager::Instance->PlaySound(SoundManager::Instance->button); }

}  // namespace BladeToss
