#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/frame/time.h"
#include "engine/input/feed.h"
#include "engine/scene/scenes.h"
#include "engine/ui/box.h"
#include "engine/ui/control.h"
#include "hub/core/canvas_order.h"
#include "hub/core/layout/cards.h"
#include "hub/core/loader/scene_loader.h"
#include "hub/core/registry/data_keeper.h"
#include "platform/ads.h"
#include "platform/files.h"
#include "platform/services.h"
#include "tests/app/process.h"
#include "tests/support/test_player.h"
#include "tools/playtest/bots.h"
#include "tools/playtest/commands/monkey.h"

namespace testing_support {
namespace {

using nlohmann::json;
using testing::HasSubstr;

std::vector<json> Playtest(const std::string& arguments, const std::string& input = {}) {
  Process tool(Built("playtest") + " " + arguments, input);
  EXPECT_EQ(tool.Wait(), 0) << tool.Errors();
  std::vector<json> answers;
  std::istringstream lines(tool.Output());
  for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
  return answers;
}

TEST(Script, AnswersEveryLineAndGoesOnAfterABadOne) {
  const std::pair<std::string, bool> cases[] = {
      {"step 3", true},
      {"step", false},
      {"step -1", false},
      {"step many", false},
      {"down 10 20", true},
      {"move 15.5 20", true},
      {"up", true},
      {"tap 5 5", true},
      {"tap 5", false},
      {"tap nan 5", false},
      {"key back", true},
      {"key q", false},
      {"type a b", true},
      {"focus 0", true},
      {"focus 1", true},
      {"pause 1", true},
      {"pause 0", true},
      {"pause 2", false},
      {"leave", true},
      {"open Nothing", false},
      {"shot /dev/null/a", false},
      {"dance", false},
      {"", false},
      {"quit", true},
  };
  std::string input;
  for (const auto& [line, ok] : cases) input += line + '\n';

  const auto answers = Playtest("script", input + "step 1\n");
  ASSERT_EQ(answers.size(), std::size(cases));
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(answers[i]["ok"], cases[i].second) << cases[i].first;
    EXPECT_EQ(answers[i].contains("error"), !cases[i].second) << cases[i].first;
  }
}

TEST(Script, ShowsTheMenuItsCallsAndItsPicture) {
  const ScratchFolder folder;
  const auto picture = folder / "the menu.png";
  const auto answers =
      Playtest("script --size 540x1200", fmt::format("step 60\nlook\ncalls\ncalls\nshot {}\n", picture.string()));
  ASSERT_EQ(answers.size(), 5);

  EXPECT_EQ(answers[1]["scene"], "LUDOMAX");
  EXPECT_EQ(answers[1]["timeScale"], 1);
  EXPECT_FALSE(answers[1]["texts"].empty());
  const auto isHighUp = [](const json& control) { return control["name"] == "Language" && control["rect"][1] > 1920; };
  EXPECT_TRUE(std::ranges::any_of(answers[1]["controls"], isHighUp)) << answers[1];

  EXPECT_THAT(answers[2]["calls"].dump(), HasSubstr("total_game_enter"));
  EXPECT_TRUE(answers[3]["calls"].empty());
  EXPECT_EQ(ContentsOf(picture).substr(1, 3), "PNG");
}

TEST(Script, TheEndOfInputSavesForTheNextStart) {
  const ScratchFolder data;
  const std::string arguments = "script --data " + data.Path().string();
  EXPECT_EQ(Playtest(arguments + " --set 'a key=0.1'", "pref GameData\n").at(0)["value"], nullptr);

  const auto answers = Playtest(arguments, "pref GameData\npref a key\n");
  EXPECT_THAT(answers.at(0)["value"].dump(), HasSubstr("OrbMeld"));
  EXPECT_EQ(answers.at(1)["value"], 0.1);
}

TEST(Script, RefusesADataFolderThatCannotHoldSaves) {
  const ScratchFolder data;
  platform::WriteFile(data / "file", "");
  Process tool(fmt::format("{} script --data '{}'", Built("playtest"), (data / "file").string()), "step 1\n");
  EXPECT_EQ(tool.Wait(), 1);
  EXPECT_EQ(tool.Output(), "");
  EXPECT_EQ(tool.Errors(), fmt::format("playtest: cannot keep data in {}: it is a file\n", (data / "file").string()));
}

TEST(Script, TheSameSeedAndTouchesGiveTheSameHashWithOrWithoutPictures) {
  std::string play = "drag 540 400 540 1400\nstep 20\n";
  for (const playtest::Bot& bot : playtest::Bots()) {
    play += fmt::format("hash\nopen {}\nstep 60\ntap 540 700\nstep 60\ndrag 540 500 700 900\nstep 60\nhash\nleave\n",
                        bot.game);
  }
  const auto hashes = [](const std::string& script) {
    std::vector<json> answers = Playtest("script --seed 7", script + "hash\n");
    std::erase_if(answers, [](const json& answer) { return answer["ok"] && !answer.contains("hash"); });
    return answers;
  };
  const auto first = hashes(play);
  EXPECT_EQ(first, hashes("shot picture.png\n" + play));
  EXPECT_NE(first.back(), hashes("step 20\n").back());
}

TEST(Bot, TheClockThatBladeTossSeedsFromFollowsTheSeed) {
  const auto hash = [](int seed) { return Playtest(fmt::format("bot BladeToss --seed {}", seed)).at(0)["hash"]; };
  EXPECT_NE(hash(1), hash(3));
}

TEST(Bot, ReachesItsGoalOnSeedsWhereItOnceMissed) {
  const std::pair<std::string, int> cases[] = {
      {"SpiralOrchard", 9},  // a fall at full speed leaves the ball lying on the edge of a gap
      {"PuddleHop", 39},     // a coin on the far side, then thorns on the near side of a platform far away
      {"PuddleHop", 64},     // a streak of perfect landings runs past the sliding platforms' band
      {"OrbMeld", 78},       // grown balls stand in the way of straight shots, and one explosion went uncounted
      {"OrbMeld", 88},       // grown balls stand in the way of straight shots
      {"OrbMeld", 161},      // the same
      {"XenoVolleyer", 64},  // bosses worn down by turns fly off, while power-ups no longer needed draw the ship away
  };
  for (const auto& [game, seed] : cases) {
    EXPECT_EQ(Playtest(fmt::format("bot {} --seed {}", game, seed)).at(0)["reached"], true) << game << " " << seed;
  }
}

// Beside a copy of the playtest, the build's resources as links, but for one file, which is missing as if it had been
// deleted, or holds other bytes.
std::string PlaytestWith(const std::filesystem::path& changed, const std::optional<std::string>& bytes,
                         const ScratchFolder& folder) {
  namespace fs = std::filesystem;
  const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
  fs::copy_file(build / "playtest", folder / "playtest");
  fs::create_directory_symlink(build / "generated", folder / "generated");
  const std::function<void(const fs::path&, const fs::path&)> mirror = [&](const fs::path& from, const fs::path& to) {
    fs::create_directory(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
      const fs::path within = entry.path().lexically_relative(build / "resources");
      if (within == changed) {
        if (bytes) platform::WriteFile(to / entry.path().filename(), *bytes);
      } else if (changed.string().starts_with(within.string() + "/")) {
        mirror(entry.path(), to / entry.path().filename());
      } else {
        fs::create_symlink(entry.path(), to / entry.path().filename());
      }
    }
  };
  mirror(build / "resources", folder / "resources");
  return (folder / "playtest").string();
}

TEST(Tour, AGameGoesOnWithoutATableOfItsOwn) {
  const struct {
    std::string table;
    std::optional<std::string> bytes;
    std::string command;
    std::string says;
  } cases[] = {
      {"xenovolley/waves.json", std::nullopt, "tour", "xenovolley/waves.json is missing"},
      {"xenovolley/waves.json", R"({"waves": [], "bosses": []})", "tour", "no waves"},
      {"bladetoss/stages.json", std::nullopt, "bot BladeToss", "bladetoss/stages.json is missing"},
      {"pistolspin/pistols.json", "[]", "bot PistolSpin", "pistolspin/pistols.json holds no pistols"},
      {"skidlane/skins.json", "[]", "bot SkidLane", "skidlane/skins.json holds no skins"},
      {"stairclimb/skins.json", "[]", "bot StairClimb", "stairclimb/skins.json holds no skins"},
  };
  for (const auto& [table, bytes, command, says] : cases) {
    const ScratchFolder folder;
    Process tool(PlaytestWith(table, bytes, folder) + " " + command);
    // It says so and fails, as for any error that is logged, but ends as it should.
    EXPECT_EQ(tool.Wait(), 1) << table;
    EXPECT_THAT(tool.Errors(), HasSubstr(says)) << table;
    EXPECT_THAT(tool.Output(), testing::StartsWith("{")) << table;
  }
}

TEST(Tour, ReportsEveryRound) {
  const auto rounds = Playtest("tour --rounds 2");
  ASSERT_EQ(rounds.size(), 2);
  EXPECT_EQ(rounds[1]["round"], 2);
  EXPECT_GT(rounds[1]["objects"], 0);
}

TEST(Player, NeverPressesMoreThanEightTimesASecond) {
  playtest::TestPlayer player;
  std::vector<double> presses;
  player.afterFrame = [&] {
    if (engine::input::Pressed()) presses.push_back(player.Seconds());
  };
  for (int tap = 0; tap < 20; ++tap) player.Tap({1, 1});

  ASSERT_EQ(presses.size(), 20);
  for (std::size_t i = 8; i < presses.size(); ++i) EXPECT_GE(presses[i] - presses[i - 8], 0.999);
}

TEST(Player, TheCalendarStartsADayLaterForEachSeedAndKeepsGoingThroughARestart) {
  constexpr std::int64_t kNoonOnNewYearsDay2026 = 1'767'268'800'000;
  constexpr std::int64_t kDay = 86'400'000;
  constexpr std::int64_t kMinute = 60'000;
  for (const std::uint64_t seed : {1, 2, 3, 40}) {
    playtest::TestPlayer player({.seed = seed});  // Already a few frames into the menu.
    const std::int64_t started = engine::time::Wall().unixMillis;
    const std::int64_t noon = kNoonOnNewYearsDay2026 + static_cast<std::int64_t>(seed - 1) * kDay;
    EXPECT_GE(started, noon) << seed;
    EXPECT_LT(started, noon + kMinute) << seed;

    player.App().Step(1.f);
    player.Restart();
    EXPECT_GE(engine::time::Wall().unixMillis, started + 1000) << seed;
    EXPECT_LT(engine::time::Wall().unixMillis, started + kMinute) << seed;
  }
}

TEST(Player, AFailedWaitSaysWhatWasOnTheScreen) {
  playtest::TestPlayer player;
  EXPECT_THAT([&] { player.TapControl("Nothing", 1); },
              testing::ThrowsMessage<playtest::Failure>(AllOf(HasSubstr("Nothing"), HasSubstr("Language"))));
}

// An interstitial that the ad network holds ready, for a test to show when it chooses.
std::unique_ptr<platform::FullScreenAd> LoadInterstitial(playtest::Player& player) {
  std::unique_ptr<platform::FullScreenAd> ad;
  player.App().Outside().adMob->LoadInterstitial(
      "house-interstitial",
      [&](std::unique_ptr<platform::FullScreenAd> loaded, const std::string&) { ad = std::move(loaded); });
  player.Step();
  return ad;
}

// The first card is in view from the start, so the only press on it is the one that opens its game.
const std::string kFirstGame(hub::kCards[0].gameName);

TEST(Player, PressesACardAgainWhenAnInterstitialTookTheRelease) {
  // An ad network answers at the start of a frame, before the frame's touches, so an interstitial shown from there
  // takes the release. One shown at the end of the frame comes after the release has opened the game.
  const std::pair<std::string_view, bool> cases[] = {{"at the start of the frame", true}, {"at its end", false}};
  for (const auto& [when, beforeTheTouches] : cases) {
    playtest::TestPlayer player;
    const auto ad = LoadInterstitial(player);
    ASSERT_TRUE(ad);
    const auto card = engine::FindNamed(kFirstGame)->Get<engine::Button>();

    bool pressed = false, shown = false;
    player.afterFrame = [&] {
      if (shown) return;
      if (pressed) {
        // The frame of the release has run.
        shown = true;
        if (!beforeTheTouches) ad->Show({}, {});
      } else if (card && card->IsPressed()) {
        pressed = true;
        if (beforeTheTouches) player.App().Outside().answers.Post([&] { ad->Show({}, {}); });
      }
    };
    EXPECT_NO_THROW(player.Open(kFirstGame)) << when;
    EXPECT_TRUE(shown) << when;
    EXPECT_EQ(player.App().CountCalls("admob show interstitial"), 1) << when;
    EXPECT_FALSE(player.App().AdShowing()) << when;
  }
}

TEST(Player, PressesAControlThatStaysInReachOnceWhenAnInterstitialCameAfterItsRelease) {
  // The ads' own timer runs after the frame's touches, as does this interstitial, which comes up as the switch turns
  // on.
  playtest::TestPlayer player;
  const auto ad = LoadInterstitial(player);
  ASSERT_TRUE(ad);
  engine::Toggle& toggle = engine::NewBox(hub::NewOverlay("Switches", hub::CanvasOrder::kMenuPopups).Owner(), "Switch",
                                          engine::Place::Centered({300, 300}))
                               .Add<engine::Toggle>();

  player.afterFrame = [&] {
    if (toggle.IsOn() && !player.App().CountCalls("admob show interstitial")) ad->Show({}, {});
  };
  player.TapControl("Switch");
  player.Wait(1);
  EXPECT_EQ(player.App().CountCalls("admob show interstitial"), 1);
  EXPECT_FALSE(player.App().AdShowing());
  EXPECT_TRUE(toggle.IsOn());
}

TEST(Monkey, ClosesAnInterstitialThatCoversTheLoadingScreen) {
  playtest::TestPlayer player;
  const auto ad = LoadInterstitial(player);
  ASSERT_TRUE(ad);
  // On this seed the monkey's first tap, on the loading screen, misses the ad's close button.
  playtest::Monkey monkey(player, kFirstGame, 2);
  player.TapControl(kFirstGame);
  player.WaitUntil("the loading screen", [] { return hub::SceneLoader::Instance->IsLoading(); });
  ad->Show({}, {});
  player.Step();
  ASSERT_EQ(player.App().AdShowing(), platform::AdScreen::Format::Interstitial);

  bool reachedTheGame = false;
  player.afterFrame = [&] {
    reachedTheGame |= engine::scenes::ActiveIndex() != 0 && !hub::SceneLoader::Instance->IsLoading();
  };
  EXPECT_NO_THROW(monkey.Play(1));
  EXPECT_TRUE(reachedTheGame);
  EXPECT_TRUE(player.IsAtMenu());
}

TEST(Player, CanScrollToEveryCardAlsoAfterARestartOnGarbage) {
  playtest::TestPlayer player({.files = {{"preferences.json", "\x01 garbage"}}});
  player.Restart();
  for (const hub::GameData& game : hub::DataKeeper().GameData) {
    player.ScrollTo(engine::FindNamed(game.GameName));
    EXPECT_TRUE(player.CanTap(game.GameName)) << game.GameName;
  }
}

}  // namespace
}  // namespace testing_support
