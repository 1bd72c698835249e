#pragma once

#include "tools/playtest/driver/player.h"

namespace ricochetcourt {

// Waits until a shot is allowed and the pieces have their full size.
void WaitForKickOff(playtest::Player& player);
// Takes the shot with the most room to spare.
void ShootAtGoal(playtest::Player& player);
// Nudges a disc away from the goal.
void ShootWide(playtest::Player& player);

}  // namespace ricochetcourt
