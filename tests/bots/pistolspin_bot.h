#pragma once

#include "tools/playtest/driver/player.h"

namespace pistolspin {

// What happened on the way up.
struct Climb {
  int score = 0;
  int magazines = 0;
  int wraps = 0;
};

// Flies the run that is starting until it has that score or has ended.
Climb ClimbTo(playtest::Player& player, int score);

// Drags the carousel on by one pistol, or back.
void TurnCarousel(playtest::Player& player, int direction);

}  // namespace pistolspin
