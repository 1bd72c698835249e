#include "engine/frame/time.h"
#include "hub/services/leaderboard/leaderboard_canvas.h"
#include "tools/playtest/commands/commands.h"
#include "tools/playtest/commands/monkey.h"

namespace playtest {
namespace {

constexpr float kSecondsInEachGame = 8;
constexpr float kSecondsAtMenu = 3;

bool IsWithin(const engine::Object& object, const engine::Object& ancestor) {
  for (auto parent = object.Parent(); parent; parent = parent->Parent()) {
    if (parent.Get() == &ancestor) return true;
  }
  return false;
}

// The board panel keeps the rows of the last board it showed until its next fetch, so their number follows whichever
// game's board the monkey opened last. They are counted apart, and the rest must not grow.
std::pair<std::size_t, std::size_t> CountObjects() {
  const auto board = hub::Leaderboard::LeaderboardCanvas::Instance;
  const auto rows = board ? board->leaderboardContent : nullptr;
  std::size_t others = 0, boardRows = 0;
  for (const auto& object : engine::AllObjects(engine::Search::All)) {
    if (rows && IsWithin(*object, *rows)) {
      ++boardRows;
    } else {
      ++others;
    }
  }
  return {others, boardRows};
}

}  // namespace

bool RunTour(const Options& options, int rounds) {
  Player player(options);
  engine::Dice seeds(options.seed);
  const bool finished = Attempt([&] {
    for (int round = 1; round <= rounds; ++round) {
      for (const Bot& bot : Bots()) {
        Monkey monkey(player, bot.game, seeds.Int(0, std::numeric_limits<int>::max()));
        monkey.pressesBack = false;
        monkey.Play(kSecondsInEachGame);
        // Whatever screen the game was left from, the next one starts with running time.
        if (engine::time::Scale() != 1) {
          player.Fail(
              fmt::format("the menu after {} shows with the time scale at {}", bot.game, engine::time::Scale()));
        }
      }
      player.Wait(kSecondsAtMenu);
      player.App().TakeCalls();
      const auto [objects, boardRows] = CountObjects();
      Print({{"round", round}, {"objects", objects}, {"boardRowObjects", boardRows}, {"rssMb", MemoryMb("VmRSS")}});
    }
    return true;
  });
  return EndsWithCleanLog(player.App()) && finished;
}

}  // namespace playtest
