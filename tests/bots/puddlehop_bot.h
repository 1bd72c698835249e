#pragma once

#include "games/puddlehop/track/path_controller.h"
#include "tools/playtest/driver/player.h"

namespace puddlehop {

// The platform that the ball will come down on.
engine::Handle<PuddleHop::PathController> NextPlatform();
// One frame of dragging the ball towards that x.
void SteerTowards(playtest::Player& player, float x);
// Swipes the store's row on by one skin, and waits for it to settle.
void SwipeToNextSkin(playtest::Player& player);

}  // namespace puddlehop
