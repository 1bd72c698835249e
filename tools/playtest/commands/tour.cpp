#include "tools/playtest/commands/commands.h"
#include "tools/playtest/commands/monkey.h"

namespace playtest {
namespace {

constexpr float kSecondsInEachGame = 8;
constexpr float kSecondsAtMenu = 3;

}  // namespace

bool RunTour(const Options& options, int rounds) {
  Player player(options);
  engine::Dice seeds(options.seed);
  for (int round = 1; round <= rounds; ++round) {
    for (const Bot& bot : Bots()) {
      Monkey monkey(player, bot.game, seeds.Int(0, std::numeric_limits<int>::max()));
      monkey.pressesBack = false;
      monkey.Play(kSecondsInEachGame);
    }
    player.Wait(kSecondsAtMenu);
    player.App().TakeCalls();
    Print(
        {{"round", round}, {"objects", engine::AllObjects(engine::Search::All).size()}, {"rssMb", MemoryMb("VmRSS")}});
  }
  return EndsWithCleanLog(player.App());
}

}  // namespace playtest
