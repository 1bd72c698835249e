#pragma once

#include "games/grandtumble/managers/coin_manager.h"
#include "games/grandtumble/managers/score_manager.h"
#include "games/grandtumble/run/game_manager.h"
#include "games/grandtumble/run/player_controller.h"
#include "tools/playtest/driver/player.h"

// The bot's moves, which the tests share.
namespace grandtumble {

inline constexpr engine::Vec2 kThumb{540, 1000};

inline GrandTumble::PlayerController& Hero() { return *GrandTumble::PlayerController::Instance; }
inline GrandTumble::GameManager& Game() { return *Hero().gameManager; }
inline int Score() { return GrandTumble::ScoreManager_GrandTumble::Instance->Score(); }
inline int Coins() { return GrandTumble::CoinManager_GrandTumble::Instance->Coins(); }

// From the start screen, until the first step is under way.
void StartRun(playtest::Player& player);
// Steers past the hazards and towards the pickups until that holds. Fails on a death.
void RunUntil(playtest::Player& player, const playtest::Player::Condition& done);
// Drags the store's carousel on to the next character.
void SwipeToNext(playtest::Player& player);

}  // namespace grandtumble
