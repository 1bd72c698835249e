#pragma once

#include "engine/ui/graphic.h"
#include "games/boundlesstilegrid/manager.h"

namespace BoundlessTileGrid {

// Counts the text on its object up. It rests disabled.
class ScoreAddAnimation : public engine::Component {
 public:
  ScoreAddAnimation() { SetEnabled(false); }

  void SetAnimation(int p, int s, float d);

 private:
  void OnFrame() override;

  int points = 0;
  int score = 0;
  float duration = 0;
  float addedPoints = 0;
};

// The run: its score, its pause and its end.
class GameManager : public Manager<GameManager> {
 public:
  static constexpr char kPopupState[] = "Fade in";

  engine::Handle<engine::Object> gameOverPanel;
  engine::Handle<engine::Text> bestScoreText;
  engine::Handle<engine::Text> scoreText;
  engine::Handle<engine::Text> gameOverBestScoreText;
  engine::Handle<engine::Object> addedPointsShell;

  bool gameOver = false;
  bool paused = false;
  // These two are stored with the game, and decide nothing.
  bool firstBeatenScore = true;
  bool continueGame = true;
  int bestScore = 0;
  int score = 0;

  // For a clear of l lines that leaves e cells free.
  static int PointsFor(int e, int l);
  void ChangePoints(int e, int l);
  void ShowBestScore();

  engine::Routine WaitForFade();
  void SetGameOver();
  // Gives the run up.
  void FadeBlocks();
  void RestartGame();
  void ReloadScene();
  void PauseGame();
  void UnpauseGame();
  void ChangeBlocksColor();

 private:
  void OnWake() override;
  void OnStart() override;
  void ShowPopup(int points);
};

}  // namespace BoundlessTileGrid
