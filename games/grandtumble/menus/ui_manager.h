/*
 * Declares the one component through which the game's screens are switched. The public methods are
 * called by buttons and by other game code, while the private ones follow the component's life
 * cycle and the state event. The elements are handles to scene objects, and the methods use them
 * without testing for null, so they must be set beforehand.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"
#include "kits/managers/game_state.h"

namespace GrandTumble {

class GameManager;

// Switches between the start screen, the play display and the game-over screen, and handles their buttons.
class UIManager : public engine::Component {
 public:
  using Element = engine::Handle<engine::Object>;

  engine::Handle<GameManager> gameManager;
  Element header, newBestScore, tapToStart, mainButtons, menuButtons, dailyRewardBtn;
  Element clean, invicibleUI, rewardUI;
  Element settingsUI, soundOnBtn, soundOffBtn, musicOnBtn, musicOffBtn;
  engine::Handle<engine::Text> score, bestScore, coinText, title, dailyRewardBtnText;
  engine::Handle<engine::Image> invicibleTimeImg;

  // For the buttons.
  void StartGame();
  // Takes the same path as a death, so it offers the revive if the run still has it.
  void EndGame();
  void RestartGame();
  void ShowSettingsUI() { settingsUI->SetActive(true); }
  void HideSettingsUI() { settingsUI->SetActive(false); }
  void GrabDailyReward();
  void HideRewardUI();
  void ShowCharacterSelectionScene();
  void ToggleSound();
  void ToggleMusic();
  void ButtonClickSound();
  void ChallengeButton();

  // Opens the panel with a given amount. It does not ask whether a gift is due; GrabDailyReward
  // does that first.
  void ShowRewardUI(int reward);
  engine::Routine FloorCleanerText();
  void ShowInvicibleTimeImg();
  void HideInvicibleTimeImg() { invicibleUI->SetActive(false); }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;
  void OnFrame() override;
  void OnGameStateChanged(kits::GameState newState, kits::GameState oldState);

  void Reset();
  void ShowStartUI();
  void ShowGameUI();
  void ShowGameOverUI();
  void ShowDailyRewardBtn();
  void UpdateDailyRewardBtn();
  void UpdateSoundButtons();

  // Filled in by OnStart from the objects that carry the score and the gift button.
  engine::Handle<engine::Animator> scoreAnimator, dailyRewardAnimator;
};

}  // namespace GrandTumble
