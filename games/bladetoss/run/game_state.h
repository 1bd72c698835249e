#pragma once

#include "engine/scene/component.h"

namespace BladeToss {

// In this game's names a "state" is mostly a stage: FinishState is the end of one.
enum class GameState { Prepare, Playing, Revive, GameOver, FinishState };

// Hears of each change of the game state for as long as it is enabled.
class GameStateListener : public engine::Component {
 private:
  virtual void OnGameStateChanged(GameState state) = 0;

  void OnEnabled() final;
  void OnDisabled() final;
};

}  // namespace BladeToss
