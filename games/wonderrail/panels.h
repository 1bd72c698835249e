#pragma once

#include "engine/ui/graphic.h"
#include "games/wonderrail/game_system.h"

namespace WonderRail {

class TitleUI : public engine::Component {
 public:
  explicit TitleUI(GameSystem& game) : gameSystem(game) {}

  void OnEasyButtonClick() { Start(GameMode::Easy); }
  void OnNormalButtonClick() { Start(GameMode::Normal); }
  void OnHardButtonClick() { Start(GameMode::Hard); }
  void OnHolesButtonClick() { Start(GameMode::Holes); }

 private:
  void OnStart() override;
  void Start(GameMode mode);

  GameSystem& gameSystem;
};

class PlayingUI : public engine::Component {
 public:
  explicit PlayingUI(PlayerStatService& stats) : playerStatService(stats) {}

  engine::Handle<engine::Text> scoreText, highScoreText, levelText;

 private:
  void OnLateFrame() override;

  PlayerStatService& playerStatService;
  int score = 0;
  int highScore = 0;
  int level = 0;
};

// Shows the result, and reports it to the hub.
class GameEndUI : public engine::Component {
 public:
  explicit GameEndUI(PlayerStatService& stats) : stats_(stats) {}

  engine::Handle<engine::Text> text;
  engine::Handle<engine::Object> celebration;  // of a record

  // Called on a change of state only: a scene that is being left must not reload itself.
  void OnHidden();

 private:
  void OnEnabled() override;

  PlayerStatService& stats_;
};

// Shows the panel of the game's state.
class UIController : public engine::Component {
 public:
  explicit UIController(GameSystem& game) : gameSystem(game) {}

  engine::Handle<engine::Object> titleUI, playingUI, gameEndUI;

 private:
  void OnWake() override;
  void OnFrame() override;
  void ShowPanel(bool shown);

  GameSystem& gameSystem;
  GameState gameState = GameState::Title;
  std::map<GameState, engine::Handle<engine::Object>> uiDictionary;
};

}  // namespace WonderRail
