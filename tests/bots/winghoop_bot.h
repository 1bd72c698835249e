#pragma once

#include "tools/playtest/driver/player.h"

// Moves that Wing Hoop's bot and its tests share.
namespace winghoop {

// Empty sky, clear of every control.
inline constexpr engine::Vec2 kSky{540, 1100};

struct Flight {
  int hoops = 0;
  int longestStreak = 0;  // of swishes
};

// Accepts the consent panel if it comes up, and waits for the title.
void ReachTitle(playtest::Player& player);

// Flies until that many more hoops are passed or the ball is dead.
Flight FlyThrough(playtest::Player& player, int hoops);

}  // namespace winghoop
