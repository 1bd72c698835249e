#pragma once

#include <array>

#include "engine/ui/graphic.h"
#include "games/taptower/game_manager.h"
#include "games/taptower/ui/fader.h"

namespace TapTower {

// Keeps the score and the level, shows them, and reports the end of a run to the hub.
class UIController : public engine::Component {
 public:
  static inline engine::Handle<UIController> Instance;

  std::array<engine::Handle<engine::Text>, 2> scoreTexts;  // during play, and on the lose panel
  engine::Handle<engine::Text> highscoreText, preLevelText, postLevelText;
  engine::Handle<engine::Image> levelImage;
  engine::Handle<Fader> wonFader, loseFader;
  engine::Handle<engine::Canvas> shopCanvas;

  int PreLevelCount = 0;  // the level last completed

  int Score() const { return _scoreCount; }
  void UpdateScore(int amount);
  void UpdateFill(float amount);

  void StartGame();
  void ReloadGame();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDisabled() override { Unsubscribe(GameManager::OnCurrentState); }

  void GameManager_OnCurrentState(GameState state);
  void CompleteLevel();
  void EndRun();
  void ShowLevels();
  void ShowBest();

  int _scoreCount = 0;  // carried from level to level
  int _highscore = 0;
  int _scoreCounter = 0;  // rings smashed in this tower
  int _postLevelCount = 1;
  float _initialAmount = 0;
  float _currentAmount = 0;
  float _changeInAmount = 1;
};

}  // namespace TapTower
