#include <gtest/gtest.h>

#include "hub/core/loader/scene_loader.h"
#include "hub/core/panels/revive_panel.h"
#include "hub/core/registry/save_load_system.h"
#include "tests/support/test_player.h"
#include "tools/playtest/commands/commands.h"
#include "tools/playtest/driver/sight.h"

namespace playtest {
namespace {

using namespace engine;
using hub::SceneLoader;

constexpr float kSecondsIntoTheRound = 1;
constexpr int kFramesOfTheBoard = 60;
constexpr int kFramesAfterTheBoard = 90;

class Overlays : public testing::TestWithParam<Bot> {};

struct IntoTheRound {};

// Has the game's bot play until the game proper has been under way for a while, and takes over from it there.
void PlayIntoARound(Player& player, const Bot& bot) {
  std::optional<double> since;
  player.afterFrame = [&] {
    if (!player.IsInAction()) return;
    since = since.value_or(player.Seconds());
    if (player.Seconds() - *since >= kSecondsIntoTheRound) throw IntoTheRound();
  };
  try {
    PlayToGoal(player, bot);
    ADD_FAILURE() << "the bot reached its goal without a second of play";
  } catch (const IntoTheRound&) {
  }
  player.afterFrame = nullptr;
  for (const int finger : {0, 1}) {
    if (player.IsDown(finger)) player.Up(finger);
  }
  player.Step();
}

// Where each of the game's own objects is, and whether it is on. The hub's clicks come from an object in the open
// scene.
std::vector<std::string> PosesInTheGame() {
  std::vector<std::string> poses;
  for (const auto& object : AllObjects(Search::All)) {
    if (object->IsPersistent() || object->name == "Clicks") continue;
    const Vec3 at = object->LocalPosition();
    const Quat turn = object->LocalRotation();
    const Vec3 size = object->LocalScale();
    poses.push_back(
        fmt::format("{} {} at {:.3f} {:.3f} {:.3f} turned {:.4f} {:.4f} {:.4f} {:.4f} sized {:.3f} {:.3f} {:.3f}",
                    object->name, object->IsSwitchedOn() ? "on" : "off", at.x, at.y, at.z, turn.w, turn.x, turn.y,
                    turn.z, size.x, size.y, size.z));
  }
  return poses;
}

// A tap on the control, or the same frames untouched and then what its click does.
void Use(Player& player, std::string_view control, bool byTap, void (SceneLoader::*click)()) {
  const auto seen = FindControl(control);
  player.Expect(seen.has_value(), control);
  if (byTap) {
    player.Down(seen->touchPoint);
    player.Up();
  } else {
    player.Step(2);
    (*SceneLoader::Instance.*click)();
  }
}

struct Outcome {
  std::vector<std::string> poses;
  int framesSeenByTheGame = 0;
};

// A round of the game over which the leaderboard is opened and shut by its Close button, then opened and shut by the
// header's back arrow: by taps, or untouched.
Outcome OpenAndShutTheBoard(const Bot& bot, bool byTaps) {
  TestPlayer player;
  player.limitsPresses = false;
  PlayIntoARound(player, bot);

  Outcome outcome;
  player.afterFrame = [&] { outcome.framesSeenByTheGame += input::Touches().empty() ? 0 : 1; };
  const std::pair<std::string_view, void (SceneLoader::*)()> shuts[] = {{"BoardClose", &SceneLoader::CloseLeaderboard},
                                                                        {"HeaderBack", &SceneLoader::ExitBTN}};
  for (const auto& [control, click] : shuts) {
    Use(player, "HeaderLeaderboard", byTaps, &SceneLoader::LoadLeaderboard);
    EXPECT_TRUE(SceneLoader::Instance->isLeaderboardActive) << control;
    player.Step(kFramesOfTheBoard);
    Use(player, control, byTaps, click);
    EXPECT_FALSE(SceneLoader::Instance->isLeaderboardActive) << control;
    player.Step(kFramesAfterTheBoard);
  }
  player.afterFrame = nullptr;
  EXPECT_EQ(hub::Registry().ActiveGameName, bot.game);
  outcome.poses = PosesInTheGame();
  return outcome;
}

// The game sees none of those taps, and its round goes on just as it does when the board is opened and shut untouched.
TEST_P(Overlays, NoGameActsOnThePressesThatOpenAndShutTheLeaderboardOverItsRound) {
  const Outcome untouched = OpenAndShutTheBoard(GetParam(), false);
  const Outcome tapped = OpenAndShutTheBoard(GetParam(), true);
  EXPECT_EQ(tapped.framesSeenByTheGame, 0);
  EXPECT_EQ(tapped.poses.size(), untouched.poses.size());
  int moved = 0;
  for (std::size_t i = 0; i < std::min(tapped.poses.size(), untouched.poses.size()); ++i) {
    if (tapped.poses[i] == untouched.poses[i]) continue;
    if (++moved <= 3) ADD_FAILURE() << tapped.poses[i] << ", not " << untouched.poses[i];
  }
  EXPECT_EQ(moved, 0);
}

// Their bots take the hub's offer of a revive, with a tap on the offer. The offer may come up under a finger that came
// down on the play, which stays the game's.
TEST(Overlays, NoGameSeesATouchThatComesDownOnTheOfferOfARevive) {
  for (const std::string_view game : {"SlabTower", "WingHoop", "PuddleHop"}) {
    SCOPED_TRACE(game);
    TestPlayer player;
    bool wasOffered = false;
    int framesOffered = 0;
    int touchesSeen = 0;
    player.afterFrame = [&] {
      const auto& panel = hub::RevivePanel::Instance;
      const bool offered = std::exchange(wasOffered, panel && panel->canvas->IsEnabled());
      if (!offered) return;
      ++framesOffered;
      touchesSeen += std::ranges::count(input::Touches(), TouchPhase::Began, &Touch::phase);
    };
    PlayToGoal(player, BotOf(game));
    EXPECT_GT(framesOffered, 0);
    EXPECT_EQ(touchesSeen, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Box, Overlays, testing::ValuesIn(Bots().begin(), Bots().end()),
                         [](const testing::TestParamInfo<Bot>& info) { return std::string(info.param.game); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Overlays);

}  // namespace
}  // namespace playtest
