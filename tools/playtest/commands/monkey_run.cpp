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

}  // namespace

bool RunMonkey(const Options& options, std::string_view game, float minutes) {
  Player player(options);
  Referee referee(player, game);
  player.afterFrame = [&referee] { referee.AfterFrame(); };

  const bool survived = Attempt([&] {
    Monkey(player, game, options.seed).Play(minutes * 60);
    return true;
  });
  Print({
      {"game", game},
      {"frames", player.App().Frames()},
      {"scenes", referee.Scenes()},
      {"runsEnded", RunsEnded(player.App())},
  });
  return EndsWithCleanLog(player.App()) && survived;
}

}  // namespace playtest
