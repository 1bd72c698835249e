#pragma once

#include <vector>

#include "games/taptower/ball/interfaces.h"
#include "games/taptower/ball/player_properties.h"
#include "games/taptower/game_manager.h"
#include "games/taptower/regenerator.h"

namespace TapTower {

// The rules of a run: what each hit does, and when the meter fills. It sits beside the ball's component.
class GameController : public engine::Component {
 public:
  float maxPlatformCount = 3;  // the meter fills only above this streak
  // From 0 to 1, in hundreds each second.
  float platformCountDecreaseRate = 0.1f;
  float fillIncreaseRate = 0.5f;
  float fillDecreaseRate = 0.5f;

  // One of each for every skin.
  std::vector<engine::Handle<engine::Object>> availablePlayerItems;
  std::vector<engine::Handle<engine::Object>> brokenPlayerItems;
  engine::Handle<Regenerator> regenerator;

  // The stored choice, or the first skin if there is no such one.
  static int AvailablePlayerIndex(std::size_t skinCount);
  static void UpdateScore();

  bool IsOnPowerup() const { return _isOnPowerup; }
  void DestroyStack(engine::Object& slice);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDisabled() override;
  void OnFrame() override;

  void GameManager_OnCurrentState(GameState state);
  void Regenerator_OnUsePowerup(bool on);
  void PlayerState_OnHitBadStack(engine::Object& slice);
  void PlayerState_OnHitGoodStack(engine::Object& slice);
  void PlayerState_OnHitCheckpoint(engine::Object& checkpoint);

  engine::Handle<IStackController> _stackController;
  engine::Handle<IPlayerState> _playerState;
  engine::Handle<PlayerProperties> _playerProperties;
  float _platformCount = 0;  // the streak
  bool _isOnPowerup = false;
};

}  // namespace TapTower
