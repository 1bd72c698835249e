#pragma once

#include "games/bladetoss/run/game_manager.h"
#include "tools/playtest/driver/player.h"

namespace bladetoss {

inline constexpr engine::Vec2 kOpenGround{760, 420};

bool IsIn(BladeToss::GameState state);
int Stage();

// Waits for a free stretch of rim and throws at it.
void ThrowAtGap(playtest::Player& player);
// Waits for a blade or an obstacle to come round and throws at it.
void ThrowAtHazard(playtest::Player& player);

// These two begin in a stage. The first returns once the next is being played, the second at the game-over screen.
void ClearStage(playtest::Player& player);
void LoseRun(playtest::Player& player);

}  // namespace bladetoss
