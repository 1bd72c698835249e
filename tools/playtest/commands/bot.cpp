/*
 * Has the bot play one game, prints the outcome as one JSON line, and succeeds only if the goal
 * was reached and no error was logged.
 */
#include "hub/core/registry/save_load_system.h"
#include "tools/playtest/commands/commands.h"
#include "tools/playtest/driver/player.h"
#include "tools/playtest/driver/sight.h"

namespace playtest {

bool RunBot(const Options& options, std::string_view game, const std::filesystem::path& shotsFolder) {
  const Bot& bot = BotOf(game);
  Player player(options);
  player.album.folder = shotsFolder;

  const bool reached = Attempt([&] {
    PlayToGoal(player, bot);
    return true;
  });
  if (!reached) player.Shot("failure");

  Print({
      {"game", game},
      {"reached", reached},
      {"frames", player.App().Frames()},
      {"best", hub::Registry().DataKeeper.Find(game)->BestScore},
      {"hash", StateHash()},
  });
  // Stands before the test of reached, so that the app quits and its errors are reported after a
  // failed play too.
  return EndsWithCleanLog(player.App()) && reached;
}

}  // namespace playtest
