#pragma once

#include <span>
#include <string_view>

namespace playtest {

class Player;

// A game of this build and its automatic player, `<folder>::PlayBot` of tests/bots/<folder>_bot.cpp. The bot takes over
// in the opened game, returns once it has reached its goal, and throws a Failure if it cannot.
struct Bot {
  std::string_view game;
  void (*play)(Player& player) = nullptr;  // Null if the game has none.
};

std::span<const Bot> Bots();

}  // namespace playtest
