#pragma once

#include "engine/scene/object.h"
#include "games/wonderrail/ball_system.h"
#include "games/wonderrail/block_system.h"
#include "games/wonderrail/player_stat_service.h"

namespace WonderRail {

// The states of the game, its input and its scoring.
class GameSystem : public Service {
 public:
  static constexpr float BallSpawnHeight = 0.75f;

  explicit GameSystem(const Container& container);

  engine::Handle<engine::Object> endPanel;  // shown at the end of a run; it takes the press that starts the next

  void Initialize() override { ShowTitle(false); }
  void Tick() override;

  GameStateComponent& GetGameState() { return world_.Get<GameStateComponent>(world_.First<GameStateComponent>()); }
  void ChangeState(GameState state) { GetGameState().State = state; }
  void InitScene();
  void ClearScene();
  void ShowTitle(bool clearScene);
  void GameStart(GameMode gameMode);
  void GameStart(bool recreateScene);
  void GameOver();
  float GetBallSpeedForCurrentLevel();
  int GetPartsCountInBlock() const;

 private:
  void TickPlaying();
  void TickGameOver();
  void TickGameEnd();
  void CountEvents();

  EcsWorld& world_;
  GameSettings& settings_;
  const AudioSettings& sounds_;
  AudioPlayer& audio_;
  ObjectSpawner& spawner_;
  BallSystem& balls_;
  BlockSystem& blocks_;
  PlayerStatService& stats_;
  bool awaitsReload_ = false;
};

}  // namespace WonderRail
