#pragma once

#include "games/grandtumble/board/board.h"
#include "kits/managers/game_state.h"

namespace GrandTumble {

class PlayerController;
class UIManager;

// One run on its board: its state, its difficulty and its one revive. Each run has a freshly loaded scene.
class GameManager : public Board {
 public:
  static inline engine::Event<kits::GameState /*new*/, kits::GameState /*old*/> GameStateChanged;

  // The runs that have ended since the app started.
  static int& GameCount();

  engine::Handle<UIManager> uIManager;
  engine::Handle<PlayerController> parentPlayerController;

  float invincibleTime = 5;
  Prefab freezeCube;
  Effect fireParticle;
  engine::Color burnColor;

  int scoreToUpdateValue = 100;
  float increaseTrapFrequencyValue = 0.01f;
  float increaseObstacleFrequencyValue = 0.01f;
  float increaseHiddenGroundFrequencyValue = 0.01f;
  float limitedTrapFrequencyValue = 0;
  float limitedObstacleFrequencyValue = 0;
  float limitedHiddenGroundFrequencyValue = 0;

  bool isGameOver = false;
  bool isReviving = true;  // the run still has its revive

  kits::GameState GameState() const { return state_; }

  void StartGame() { SetGameState(kits::GameState::Playing); }
  // A death: offers the revive if there is one left, and else ends the run.
  void GameOver();
  void CancelRevive();
  void RestartGame(float delay);
  // For each tap: makes the run harder if the score stands on a round number.
  void DifficultyConfig();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;
  void OnFrame() override;

  void SetGameState(kits::GameState state);
  void AwaitRevive();
  engine::Routine ReloadAfter(float delay);

  kits::GameState state_ = kits::GameState::Prepare;
};

}  // namespace GrandTumble
