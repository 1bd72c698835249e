#pragma once

#include "games/spiralhalo/game_manager.h"
#include "games/spiralhalo/level_manager.h"
#include "games/spiralhalo/score_manager.h"

namespace SpiralHalo::layout {

struct Managers {
  GameManager& game;
  ScoreManager& score;
  LevelManager& level;
};

// The six panels and the token counter, wired to the managers.
void Screens(const Managers& managers);

}  // namespace SpiralHalo::layout
