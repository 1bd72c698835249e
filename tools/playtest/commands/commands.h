#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

#include "tools/playtest/bots.h"
#include "tools/playtest/driver/driver.h"

namespace playtest {

// Each prints its answers and returns whether all went well.
bool RunBot(const Options& options, std::string_view game, const std::filesystem::path& shotsFolder);
bool RunMonkey(const Options& options, std::string_view game, float minutes);
bool RunBench(const Options& options, std::string_view game);
bool RunTour(const Options& options, int rounds);
bool RunScript(const Options& options);

// What they share.

using Json = nlohmann::ordered_json;

// One line of standard output.
void Print(const Json& answer);
// To two decimal places.
double Rounded(double figure);
// Of this process: "VmRSS" now, or "VmHWM" at its highest.
double MemoryMb(std::string_view field);

// Reports what the work throws on standard error, and gives false for it.
bool Attempt(const std::function<bool()>& work);
// Quits the app, and reports how many errors it has logged.
bool EndsWithCleanLog(Driver& driver);

// Throws if the game is not in this build.
const Bot& BotOf(std::string_view game);
// Opens the bot's game and has it played. Throws unless the goal is reached within an hour of game time.
void PlayToGoal(Player& player, const Bot& bot);

// For one game, or for "all" of them: then each in a process of its own, so that its memory and crashes are its own.
bool ForEachGame(std::string_view gameOrAll, const std::function<bool(std::string_view game)>& work);

}  // namespace playtest
