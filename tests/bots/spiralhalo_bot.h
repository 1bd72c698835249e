#pragma once

#include "engine/scene/find.h"
#include "games/spiralhalo/game_manager.h"
#include "games/spiralhalo/player_controller.h"
#include "tools/playtest/driver/player.h"

namespace spiralhalo {

inline constexpr engine::Vec2 kThumb{540, 500};

inline SpiralHalo::GameManager& Game() { return *engine::Find<SpiralHalo::GameManager>(); }
inline SpiralHalo::PlayerController& Ring() { return *engine::Find<SpiralHalo::PlayerController>(); }

// Plays until the level is cleared or the ring breaks.
void Climb(playtest::Player& player);

}  // namespace spiralhalo
