#pragma once

#include "engine/scene/component.h"
#include "kits/managers/game_state.h"

namespace orbmeld {

using kits::GameState;

class BallShooter_OM;

// Starts, ends and restarts a run, and settles its one revive. Every load of the scene brings a new one.
class GameManager_OM : public engine::Component {
 public:
  static inline engine::Handle<GameManager_OM> Instance;
  static inline engine::Event<kits::GameState /*newState*/, kits::GameState /*oldState*/> GameStateChanged;
  static inline engine::Event<> OnGameOver;

  engine::Handle<BallShooter_OM> ballShooter;
  bool isReviving = true;   // the revive is still to be had
  bool isGameOver = false;  // with `isReviving`: the offer is open
  int targetFrameRate = 30;

  kits::GameState GameState() const { return _gameState; }

  void PrepareGame();
  void StartGame();
  void GameOver();
  // The next run begins without the start screen.
  void RestartGame(float delay);
  void CancelRevive();

 private:
  void OnWake() override;
  void OnEnabled() override { Subscribe(OnGameOver, &GameManager_OM::GameOver); }
  void OnDisabled() override { Unsubscribe(OnGameOver); }
  void OnStart() override;
  void OnFrame() override;

  void SetGameState(kits::GameState state);
  void Revive();
  void ForfeitRevive();
  engine::Routine ReloadAfter(float delay) const;

  kits::GameState _gameState = kits::GameState::Prepare;
};

}  // namespace orbmeld
