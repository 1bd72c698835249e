#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"
#include "games/orbmeld/balls/ball_type.h"
#include "games/orbmeld/game_manager.h"

namespace orbmeld {

class Ball_OM;
class BallsSpawner_OM;

// The screens and their buttons, the run's challenges, and what the hub is told when a run ends.
class UIManager_OM : public engine::Component {
 public:
  static inline engine::Handle<UIManager_OM> Instance;

  engine::Handle<engine::Object> mainCanvas, characterSelectionUI, header, title;
  engine::Handle<engine::Text> score, bestScore, coinText;
  engine::Handle<engine::Object> newBestScore, playBtn, challengeBtn, restartBtn;
  engine::Handle<engine::Object> settingsUI, soundOnBtn, soundOffBtn, musicOnBtn, musicOffBtn;
  engine::Handle<engine::Object> shootCircle, pauseButton;
  engine::Handle<BallsSpawner_OM> ballsSpawner;

  // Merges in this run.
  int RedBall = 0, GreenBall = 0, BlueBall = 0, PurpleBall = 0, YellowBall = 0;
  // This run's targets. 0 means none, or reached.
  int challengeRed = 0, challengeGreen = 0, challengeBlue = 0, challengePurple = 0, challengeYellow = 0;
  int challengeScore = 0;

  void StartGame() { GameManager_OM::Instance->StartGame(); }
  void EndGame() { GameManager_OM::Instance->GameOver(); }
  void RestartGame();
  void ShowSettingsUI() { settingsUI->SetActive(true); }
  void HideSettingsUI() { settingsUI->SetActive(false); }
  void ShowCharacterSelectionScene();
  void CloseCharacterSelectionScene();
  void ToggleSound();
  void ToggleMusic();
  void ButtonClickSound();
  void ChallengeButton();
  void ExitToMenu();

  void ShowStartUI();
  void ShowGameUI();
  // Reports the run to the hub as well.
  void ShowGameOverUI();

  void challengeScoreCheck(int newScore);
  // Counts a merge in which that ball was absorbed.
  void ChallengeBallCheck(const Ball_OM& absorbed);

 private:
  // Before the game manager, which after a restart begins the run as it starts.
  int Priority() const override { return -1; }
  void OnWake() override { Instance = this; }
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;
  void OnFrame() override;

  void OnGameStateChanged(GameState newState, GameState oldState);
  engine::Routine ShowGameOverOnceCleared();
  void ReadChallengeTargets();
  void UpdateSwitches();

  engine::Handle<engine::Animator> scoreAnimator;
};

}  // namespace orbmeld
