/*
 * Holds the state of the run in one shared instance and announces each change, while
 * InputController lets touches through only during play.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace TapTower {

enum class GameState { Loading, Playing, GameOver, Completed };

// Where the run stands.
class GameManager : public engine::Component {
 public:
  static inline engine::Handle<GameManager> Instance;
  static inline engine::Event<GameState> OnCurrentState;

  GameState CurrentState = GameState::Loading;
  float StartDelay = 0;

  void SetGameState(GameState state) {
    // Stored before the event is raised, so that handlers reading CurrentState see the new state.
    CurrentState = state;
    OnCurrentState(state);
  }

 private:
  void OnWake() override { BecomeInstance(Instance); }
};

struct InputController {
  // Any touch counts, wherever it is.
  static bool HasClicked() {
    return GameManager::Instance->CurrentState == GameState::Playing && engine::input::Held();
  }
};

}  // namespace TapTower
