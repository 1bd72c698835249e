#include <algorithm>

#include "engine/frame/time.h"
#include "engine/scene/scenes.h"
#include "hub/core/registry/save_load_system.h"
#include "tools/playtest/commands/commands.h"
#include "tools/playtest/commands/monkey.h"

namespace playtest {
namespace {

constexpr int kFramesPerPoseCheck = 5;

// Looks after every frame for what must never happen, and notes the scenes that are met.
class Referee {
 public:
  Referee(Player& player, std::string_view game)
      : player_(player), game_(game), startingRegistry_(hub::Registry().DataKeeper) {}

  void AfterFrame() {
    const std::string& scene = engine::scenes::ActiveName();
    if (std::ranges::find(scenes_, scene) == scenes_.end()) scenes_.push_back(scene);
    CheckOtherBests();
    CheckMenuTime();
    if (player_.App().Frames() % kFramesPerPoseCheck == 0) CheckPositions();
  }

  const std::vector<std::string>& Scenes() const { return scenes_; }

 private:
  void CheckOtherBests() const {
    for (const hub::GameData& before : startingRegistry_.GameData) {
      if (before.GameName == game_) continue;
      const int old = startingRegistry_.Find(before.GameName)->BestScore;
      const int now = hub::Registry().DataKeeper.Find(before.GameName)->BestScore;
      if (now != old) player_.Fail(fmt::format("the best score of {} went from {} to {}", before.GameName, old, now));
    }
  }

  // Whatever screen a game was left from, the menu and the next game start with running time.
  void CheckMenuTime() const {
    if (player_.IsAtMenu() && engine::time::Scale() != 1) {
      player_.Fail(fmt::format("the menu shows with the time scale at {}", engine::time::Scale()));
    }
  }

  void CheckPositions() const {
    for (const auto& object : engine::AllObjects()) {
      const engine::Vec3 position = object->Position();
      if (!std::isfinite(position.x + position.y + position.z)) {
        player_.Fail(fmt::format("the position of {} is not a number", object->name));
      }
    }
  }

  Player& player_;
  std::string_view game_;
  hub::DataKeeper startingRegistry_;
  std::vector<std::string> scenes_;
};

// Every analytics event but those of starting the app or a game reports the end of a run.
int RunsEnded(const Driver& driver) {
  return driver.CountCalls("analytics event ") - driver.CountCalls("analytics event \"Enter\"") -
         driver.CountCalls("analytics event \"total_");
}

// Thrown after the frame in which the bot ended a run.
struct RunHasEnded {};

// Random touches seldom finish a puzzle or lose a run that waits for its player, so the end screens of such games
// would go unabused. The bot plays on fresh data until it has ended a run, and leaves the game on that screen.
void PlayARunOut(Player& player, Referee& referee, const Bot& bot) {
  player.afterFrame = [&] {
    referee.AfterFrame();
    if (RunsEnded(player.App()) > 0) throw RunHasEnded{};
  };
  try {
    PlayToGoal(player, bot);
  } catch (const RunHasEnded&) {
  }
  player.giveUpAt.reset();
  player.afterFrame = [&referee] { referee.AfterFrame(); };
}

struct Tally {
  std::int64_t frames = 0;
  int runsEnded = 0;
  std::vector<std::string> scenes;
};

bool Abuse(const Options& options, std::string_view game, float seconds, bool fromARunsEnd, Tally& tally) {
  Player player(options);
  Referee referee(player, game);
  player.afterFrame = [&referee] { referee.AfterFrame(); };

  int botsRuns = 0;
  const bool survived = Attempt([&] {
    if (fromARunsEnd) {
      PlayARunOut(player, referee, BotOf(game));
      botsRuns = RunsEnded(player.App());
    }
    Monkey(player, game, options.seed).Play(seconds);
    return true;
  });
  tally.frames += player.App().Frames();
  tally.runsEnded += RunsEnded(player.App()) - botsRuns;
  for (const std::string& scene : referee.Scenes()) {
    if (std::ranges::find(tally.scenes, scene) == tally.scenes.end()) tally.scenes.push_back(scene);
  }
  return EndsWithCleanLog(player.App()) && survived;
}

}  // namespace

// Half of the abuse begins at a first start. The other half begins where the game's bot has ended a run, on data of
// its own, unless the data folder is given and so is not fresh.
bool RunMonkey(const Options& options, std::string_view game, float minutes) {
  const bool fresh = options.dataFolder.empty() && BotOf(game).play;
  const float seconds = minutes * 60;
  Tally tally;
  bool allWell = Abuse(options, game, fresh ? seconds / 2 : seconds, false, tally);
  if (fresh) allWell &= Abuse(options, game, seconds / 2, true, tally);
  Print({
      {"game", game},
      {"frames", tally.frames},
      {"scenes", tally.scenes},
      {"runsEnded", tally.runsEnded},
  });
  return allWell;
}

}  // namespace playtest
