/*
 * Gathers the tuning blocks of the scene's components in one struct and keeps it in a component
 * that the others reach by handle. Once the constructor has validated two of the blocks, only
 * const references go out. Some components keep pointers into the struct, so the installer has to
 * outlive their use of them.
 */
#pragma once

#include "games/orbmeld/balls/ball.h"
#include "games/orbmeld/board/balls_spawner.h"
#include "games/orbmeld/board/board_state_handler.h"
#include "games/orbmeld/board/coin_spawner.h"
#include "games/orbmeld/feedback/camera_shaker.h"
#include "games/orbmeld/shooter/aiming_aids.h"
#include "games/orbmeld/shooter/ball_shooter.h"

namespace orbmeld {

// All the tuning of the board. The blocks are shared by reference and never written while the game runs.
struct GamePlaySetting_OM {
  // Reaches each ball as a pointer that BallsSpawner_OM sets after spawning it.
  Ball_OM::Setting ballSetting;
  BallsSpawner_OM::Setting ballsSpawnerSetting;
  BallShooter_OM::Setting ballShooterSetting;
  AimArrow_OM::Setting aimArrowSetting;
  ForceLine_OM::Setting forceLineSetting;
  BoardStateHandler_OM::Setting boardStateHandlerSetting;
  // Reaches each coin in the same way, through CoinSpawner_OM.
  CoinMovement_OM::Setting coinMovementSetting;
  CoinSpawner_OM::Setting coinSpawnerSetting;
  CameraShaker_OM::Setting cameraShakerSetting;

  // The getters return references because callers such as BallsSpawner_OM keep the address of a
  // block, which a returned copy could not give them.
  const auto& BallSetting() const { return ballSetting; }
  const auto& BallsSpawnerSetting() const { return ballsSpawnerSetting; }
  const auto& BallShooterSetting() const { return ballShooterSetting; }
  const auto& AimArrowSetting() const { return aimArrowSetting; }
  const auto& ForceLineSetting() const { return forceLineSetting; }
  const auto& BoardStateHandlerSetting() const { return boardStateHandlerSetting; }
  const auto& CoinMovementSetting() const { return coinMovementSetting; }
  const auto& CoinSpawnerSetting() const { return coinSpawnerSetting; }
  const auto& CameraShakerSetting() const { return cameraShakerSetting; }
};

// Holds the tuning for the scene's components.
class MainSceneInstaller_OM : public engine::Component {
 public:
  explicit MainSceneInstaller_OM(GamePlaySetting_OM setting) : gamePlaySetting(std::move(setting)) {
    // Validates the member and not the parameter, which has been moved from by now.
    gamePlaySetting.ballShooterSetting.Validate();
    gamePlaySetting.forceLineSetting.Validate();
  }

  const GamePlaySetting_OM& GamePlaySetting() const { return gamePlaySetting; }

 private:
  GamePlaySetting_OM gamePlaySetting;
};

}  // namespace orbmeld
