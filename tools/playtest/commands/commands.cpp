/*
 * Holds what the commands share: output, figures, error handling and the running of games. For all
 * games, ForEachGame forks a child for each, where Attempt turns an exception into false and the
 * exit status carries the result back to the parent.
 */
#include "tools/playtest/commands/commands.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "tools/playtest/driver/player.h"

namespace playtest {
namespace {

constexpr double kLongestPlaySeconds = 3600;

bool InOwnProcess(std::string_view game, const std::function<bool(std::string_view)>& work) {
  const pid_t child = ::fork();
  // The child has to exit here, or it would return into the parent's loop and run the remaining
  // games as well.
  if (child == 0) std::exit(Attempt([&] { return work(game); }) ? EXIT_SUCCESS : EXIT_FAILURE);

  int status = 0;
  // The parent waits for each child, so the games run one after another.
  if (child < 0 || ::waitpid(child, &status, 0) != child) throw Failure("could not start a process");
  if (status != 0) fmt::print(stderr, "playtest: {} {}\n", game, WIFSIGNALED(status) ? "crashed" : "failed");
  return status == 0;
}

}  // namespace

void Print(const Json& answer) {
  // Text that is not valid UTF-8 gets replacement characters, where the default would throw.
  std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

double Rounded(double figure) { return std::round(figure * 100) / 100; }

double MemoryMb(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // Skips the name and its colon. From "VmRSS:   2048 kB", stod passes over the spaces, stops at
    // the unit and reads 2048, which gives 2 MB.
    if (line.starts_with(field)) return Rounded(std::stod(line.substr(field.size() + 1)) / 1024);
  }
  throw Failure("could not read the memory in use");
}

bool Attempt(const std::function<bool()>& work) {
  try {
    return work();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "playtest: {}\n", failure.what());
    return false;
  }
}

bool EndsWithCleanLog(Driver& driver) {
  // Quitting comes first, so that errors logged on the way out are counted.
  driver.Quit();
  const auto errors = driver.TakeErrors();
  if (!errors.empty())
    fmt::print(stderr, "playtest: {} errors were logged, first: {}\n", errors.size(), errors.front());
  return errors.empty();
}

const Bot& BotOf(std::string_view game) {
  const auto bot = std::ranges::find(Bots(), game, &Bot::game);
  if (bot == Bots().end()) throw Failure(fmt::format("this build has no game named \"{}\"", game));
  return *bot;
}

void PlayToGoal(Player& player, const Bot& bot) {
  if (!bot.play) throw Failure(fmt::format("{} has no bot", bot.game));
  player.giveUpAt = kLongestPlaySeconds;
  player.Open(bot.game);
  bot.play(player);
}

bool ForEachGame(std::string_view gameOrAll, const std::function<bool(std::string_view)>& work) {
  // An unknown name throws before any work starts. A single game runs in this process, and what
  // its work throws reaches the caller.
  if (gameOrAll != "all") return work(BotOf(gameOrAll).game);

  bool allWell = true;
  // The &= operator always runs its right side, so a failed game does not keep the others from
  // running.
  for (const Bot& bot : Bots()) allWell &= InOwnProcess(bot.game, work);
  return allWell;
}

}  // namespace playtest
