#pragma once

#include "games/winghoop/ball/player_behaviour.h"
#include "games/winghoop/menus/menu_controller.h"
#include "games/winghoop/run/score_controller.h"

namespace winghoop {

// The run: the title until the first throw, the goals, one offer of a revive, and the game-over screen.
class GameManager : public engine::Component {
 public:
  static inline engine::Handle<GameManager> Instance;
  static inline engine::Event<int> OnScoreUpdated;

  engine::Handle<PlayerBehaviour> _player;
  bool isRevive = true;  // the run's revive is still to be had

  void StartGameplay();
  void GameEnd();
  void RevivePlayer();
  void CancelRevive();

  bool IsGameOver() const { return _isGameOver; }

 private:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;
  void OnFrame() override;

  void HandleGoal(bool swish);
  bool IsOfferingRevive() const { return _isGameOver && isRevive; }
  void EndForGood();

  engine::Handle<ScoreController> _scoreController;
  engine::Handle<MenuController> _menuController;
  engine::Vec2 _lastGoalPosition{0};
  bool _isGameOver = false;
};

}  // namespace winghoop
