#pragma once

#include "engine/scene/component.h"

namespace SkidLane {

// Starts a run, offers its one revive, and ends it. Every run has a freshly loaded scene.
class VarnelGameManager : public engine::Component {
 public:
  enum class GameState { menu, game, gameover, shop };

  static inline engine::Handle<VarnelGameManager> instance;

  GameState gameState = GameState::menu;
  bool isReviving = true;  // the revive is still to be had, or is being offered
  bool isGameOver = false;

  static int numberOfGames();
  static void SetNumberOfGames(int count);
  bool IsShopOpen() const { return gameState == GameState::shop; }

  void StartGame();
  void ResetGame(bool resetScore, bool resetOneMoreChance);
  void GameOver(float delay) { StartRoutine(EndLife(delay)); }
  // Gives up the revive and shows the end screen.
  void EndRun();

 private:
  void OnWake() override { instance = this; }
  void OnStart() override;
  void OnFrame() override;
  engine::Routine EndLife(float delay);
};

}  // namespace SkidLane
