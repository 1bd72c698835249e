/*
 * Subscribes a listener to the game manager's state event on enabling and drops the subscription
 * on disabling.
 */
#include "games/bladetoss/run/game_state.h"

#include "games/bladetoss/run/game_manager.h"

namespace BladeToss {

void GameStateListener::OnEnabled() {
  Subscribe(GameManager::GameStateChanged, &GameStateListener::OnGameStateChanged);
}

void GameStateListener::OnDisabled() { Unsubscribe(GameManager::GameStateChanged); }

}  // namespace BladeToss
