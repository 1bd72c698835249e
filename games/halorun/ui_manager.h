#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"
#include "games/halorun/game_manager.h"

namespace HaloRun {

// The counters, the buttons and the screens over the board.
class UIManager : public engine::Component {
 public:
  using Part = engine::Handle<engine::Object>;
  using Label = engine::Handle<engine::Text>;

  static constexpr char kNewScoreState[] = "NewScore";

  // True until the screens have started once in this run of the app.
  static bool& firstLoad();

  engine::Handle<GameManager> gameManager;
  bool showMenuAtStart = false;
  Part title, mainCanvas, pauseCanvas, settingsCanvas;
  Label txtScore, txtCombo, txtComboText, txtBestScore, txtChangeRing, txtNoMoreMoves;
  Part btnChangeRing, btnPause, btnPlay, btnReview, btnSoundOn, btnSoundOff;
  Part gameOverButtons, blackPanel, shareUI;

  void HandlePlayButton();
  void HandleRestartButton();
  void HandleChangeRingButton();
  // Takes the game-over screen away for a look at the final board, and brings it back.
  void HandleReviewButton();
  void HandleSoundButton() { SoundManager::Instance->ToggleMute(); }
  void HandlePauseButton();
  void HandlePlayButtonOnPauseCanvas();
  void ShowSettingsUI() { settingsCanvas->SetActive(true); }
  void HideSettingsUI() { settingsCanvas->SetActive(false); }
  void ButtonClickSound() { Utilities::ButtonClickSound(); }

  void ShowGameplayUI();
  void ShowGameOverUI();
  engine::Routine ComboText(float waitTime);
  void ShowComboText(float waitTime) { StartRoutine(ComboText(waitTime)); }
  // The button shows with or without coins.
  void CheckAndShowWatchAdOption() { ShowChangeRingButton(); }
  void ShowChangeRingButton() { btnChangeRing->SetActive(true); }

 private:
  void OnEnabled() override { Subscribe(ScoreManager::ScoreUpdated, &UIManager::OnScoreUpdated); }
  void OnDisabled() override { Unsubscribe(ScoreManager::ScoreUpdated); }
  void OnStart() override;
  void OnFrame() override;
  void OnScoreUpdated() { scoreAnimator->Play(kNewScoreState); }
  void ShowResult(bool shown);

  engine::Handle<engine::Animator> scoreAnimator;
  bool hasCheckedGameOver = false;
  int t = 1;  // negative while the board is being reviewed
};

}  // namespace HaloRun
