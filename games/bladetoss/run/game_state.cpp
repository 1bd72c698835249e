#include "games/bladetoss/run/game_state.h"

#include "games/bladetoss/run/game_manager.h"

namespace bladetoss {

void GameStateListener::OnEnabled() {
  Subscribe(GameManager::GameStateChanged, &GameStateListener::OnGameStateChanged);
}

void GameStateListener::OnDisabled() { Unsubscribe(GameManager::GameStateChanged); }

}  // namespace bladetoss
