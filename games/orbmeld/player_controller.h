#pragma once

#include "games/orbmeld/game_manager.h"

namespace orbmeld {

// The place for a player figure's reactions to the run. A slingshot has none.
class PlayerController_OM : public engine::Component {
  void OnEnabled() override {
    Subscribe(GameManager_OM::GameStateChanged, [] {});
  }
  void OnDisabled() override { Unsubscribe(GameManager_OM::GameStateChanged); }
};

}  // namespace orbmeld
