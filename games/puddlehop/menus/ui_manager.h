#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/control.h"
#include "games/puddlehop/menus/rewarded_coins_controller.h"
#include "games/puddlehop/run/game_manager.h"

namespace PuddleHop {

// The game scene's screens. One menu, `gameOverUI`, serves before the first run and after each.
class UIManager : public engine::Component {
 public:
  static inline engine::Handle<UIManager> Instance;

  engine::Handle<engine::Object> gameplayUI, gameOverUI;
  engine::Handle<engine::Object> reviveUI;  // stays hidden: the hub's panel makes the offer
  // Each with whatever shows only beside it: the title, or the run's result.
  engine::Handle<engine::Object> playBtn, restartBtn;
  engine::Handle<engine::Object> soundOnBtn, soundOffBtn;
  engine::Handle<engine::Text> scoreTxt, bestScoreTxt, coinsTxt;

  engine::Handle<engine::Button> dailyRewardBtn;
  engine::Handle<engine::Text> rewardText;
  engine::Handle<RewardedCoinsController> rewardedCoinsControl;

  // Two groups of buttons that take turns in one place, and the names of their clips.
  engine::Handle<engine::Animator> settingAnim, servicesAnim;
  std::string settingBtns_Show = "settingBtns_Show";
  std::string settingBtns_Hide = "settingBtns_Hide";
  std::string servicesBtns_Show = "servicesBtns_Show";
  std::string servicesBtns_Hide = "servicesBtns_Hide";

  void PlayBtn();
  void RestartBtn(float delay);
  void CharacterBtn();
  void ChallengeButton();
  void DailyRewardBtn();
  void ToggleSound();
  void PlayButtonSound();
  void SettingBtn();
  void BackBtn();

  void StartReward(float delay, int coins);

 private:
  void OnWake() override;
  void OnEnabled() override { Subscribe(GameManager::GameStateChanged, &UIManager::OnGameStateChanged); }
  void OnDisabled() override { Unsubscribe(GameManager::GameStateChanged); }
  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;
  void OnGameStateChanged(GameState state);

  void HidePanels();
  void ShowGameOverUI();
  void UpdateMuteButtons();
  engine::Routine RewardingCoins(float delay, int coins);
};

}  // namespace PuddleHop
