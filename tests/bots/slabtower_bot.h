#pragma once

#include "games/slabtower/moving_cube.h"
#include "games/slabtower/score_manager.h"
#include "tools/playtest/driver/player.h"

// The moves of someone who watches the sliding slab and taps, for the bot and the tests.
namespace slabtower {

inline constexpr engine::Vec2 kThumb{540, 700};

inline int Score() { return SlabTower::ScoreManager::Instance->Score(); }

// Taps when the slab is about that far from the top of the tower, along its axis.
inline void DropAt(playtest::Player& player, float hangover) {
  constexpr float kNearEnough = 0.11f;  // over half a frame's travel at top speed
  player.WaitUntil("the slab to come by", [&] {
    return player.CanPress() && std::abs(SlabTower::MovingCube::CurrentCube->GetHangover() - hangover) < kNearEnough;
  });
  player.Tap(kThumb);
}

inline void DropPerfectly(playtest::Player& player, int times = 1) {
  for (int drop = 0; drop < times; ++drop) DropAt(player, 0);
}

inline void Miss(playtest::Player& player) {
  constexpr float kClearOfTheTower = -6;
  DropAt(player, kClearOfTheTower);
}

}  // namespace slabtower
