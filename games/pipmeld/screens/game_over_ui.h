#pragma once

#include "engine/ui/graphic.h"
#include "games/pipmeld/game_events.h"
#include "games/pipmeld/screens/scene_loader.h"

namespace PipMeld {

// Fills in the game-over screen when it is shown, and reports the run to the hub.
class GameOverUI : public engine::Component {
 public:
  engine::Handle<engine::Text> scoreText;
  engine::Handle<engine::Text> highscoreText;
  engine::Handle<engine::Text> messageText;
  engine::Handle<engine::Object> celebration;  // switched on for a record

  bool HasNewHighscore() const;
  void UpdateHighscore();
  void DisplayHighscore(bool show);
  void DisplayNewHighscoreMessage();
  void DisplayNormalMessage();
  void DisplayScore();

 private:
  void OnStart() override;
};

// Swaps the game's screen for the game-over screen, behind the curtain.
class GameUIManager : public engine::Component {
 public:
  engine::Handle<engine::Object> gameUI;
  engine::Handle<engine::Object> gameOverUI;
  engine::Handle<OverlayCanvas> overlayCanvas;

  void ShowGameOverUI() { StartRoutine(SwapScreens()); }

 private:
  void OnStart() override;
  void OnEnabled() override { Subscribe(GameEvents<UIEventType>::OnTrigger, &GameUIManager::OnTriggerUI); }
  void OnDisabled() override { Unsubscribe(GameEvents<UIEventType>::OnTrigger); }
  void OnTriggerUI(UIEventType type);
  engine::Routine SwapScreens();
};

}  // namespace PipMeld
