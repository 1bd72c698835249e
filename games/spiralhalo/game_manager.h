#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace SpiralHalo {

// The flow of one try, and the panel that each stage of it shows. Every way out loads the scene again.
class GameManager : public engine::Component {
 public:
  engine::Handle<engine::Object> startPanel, gamePanel, clearedPanel, endPanel, skinsPanel, pausedPanel;
  engine::Handle<engine::Object> pauseButton, muteImage, reviveButton;
  engine::Handle<engine::Text> scoreText, highScoreText;
  engine::Handle<engine::Text> clearedScoreText, clearedHighScoreText;
  engine::Handle<engine::Text> endScoreText, endHighScoreText;

  bool gameIsOver = false;
  bool gameHasStarted = false;
  bool levelIsCleared = false;

  // Started, and neither lost nor won.
  bool IsRunOn() const { return gameHasStarted && !gameIsOver && !levelIsCleared; }

  void StartButton();
  void RestartButton();
  void PauseButton();
  void ResumeButton();
  void HomeButton();
  void NextLevelButton();
  void Revive();
  void SkinsButton();
  void SkinsBackButton();
  void AudioButton();

  void StartPanelActivation();
  void GamePanelActivation();
  void PausedPanelActivation();
  void SkinsPanelActivation();
  void ClearedPanelActivation();
  void EndPanelActivation();

  void Initialize();
  void HighScoreCheck();
  void AudioCheck();

 private:
  void OnStart() override;

  void ShowScoreAndPause(bool shown);
};

}  // namespace SpiralHalo
