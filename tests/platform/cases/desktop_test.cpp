/*
 * Exercises the desktop services over a scratch data folder, a scripted ad screen and a clock that
 * the tests move by hand. Each test starts with one set of services, and another Start() over the
 * same folder plays a restart. Answers reach the test only through Deliver(), so a test can first
 * check that nothing has happened yet. Stored files are read back or replaced on disk to see what
 * survives.
 */
#include "platform/desktop/desktop.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "platform/files.h"
#include "tests/platform/support/scratch_folder.h"
#include "tests/platform/support/scripted_ad_screen.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Desktop : public testing::Test {
 protected:
  std::unique_ptr<Services> Start() {
    // The clock reads the fixture's member at each call, so services already running see time move
    // as soon as a test adds to it.
    return MakeDesktopServices({}, {.dataFolder = folder.Path(), .adScreen = screen, .now = [this] { return now; }});
  }

  void Submit(int game, int score) {
    services->leaderboard->Send({.path = "/v1/tp_cnt/set_score/",
                                 .form = {{"game_setup_id", std::to_string(game)}, {"score", std::to_string(score)}}});
  }

  std::vector<int> Board(int game, const std::string& period) {
    const auto call = services->leaderboard->Send(
        {.path = fmt::format("/v1/tp_cnt/get_lbd/{}/", game), .query = {{"lbd_type", period}, {"hash", "me"}}});
    // Even a board kept on this machine answers later: the call stays empty until Deliver(), and
    // value() below throws if it is empty still.
    EXPECT_FALSE(call->answer);
    services->answers.Deliver();
    const auto answer = nlohmann::json::parse(call->answer.value().text);
    std::vector<int> scores;
    for (const auto& row : answer["leader_board"]) scores.push_back(row["score"]);
    return scores;
  }

  testing_support::ScratchFolder folder;
  std::shared_ptr<testing_support::ScriptedAdScreen> screen = std::make_shared<testing_support::ScriptedAdScreen>();
  std::chrono::system_clock::time_point now{1000h * 24};
  // Declared last, because Start() reads the three members above, and destroyed first, while the
  // folder still exists.
  std::unique_ptr<Services> services = Start();
};

TEST_F(Desktop, TheDeviceIdIsMadeOnceAndABrokenOneIsSetAside) {
  const std::string id = services->device->UniqueId();
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(Start()->device->UniqueId(), id);

  WriteFile(folder / "device_id", "broken");
  EXPECT_THAT(Start()->device->UniqueId(), testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(ReadFile(folder / "device_id.bad"), "broken");
}

TEST_F(Desktop, TheAnalyticsCheckCompletesLaterOnAWorkerThread) {
  std::optional<std::thread::id> completedOn;
  services->analytics->CheckDependencies([&](int) { completedOn = std::this_thread::get_id(); });
  EXPECT_FALSE(completedOn);
  services->answers.Deliver();
  EXPECT_NE(completedOn.value(), std::this_thread::get_id());
}

TEST_F(Desktop, AResponseIdPlaysOnceAndRewardsBeforeTheClose) {
  std::vector<std::string> heard;
  // Each callback ignores its argument and appends its own word to one shared list, which so shows
  // the order across all of them.
  const auto hear = [&](const char* what) { return [&heard, what](const auto&) { heard.push_back(what); }; };
  const TapsellPlus::ShowCallbacks callbacks{hear("opened"), hear("rewarded"), hear("closed"), hear("error")};
  std::string id;
  services->tapsell->RequestRewardedVideoAd(
      "zone", [&](const auto& ad) { id = ad.responseId; }, hear("no fill"));
  EXPECT_EQ(id, "");
  services->answers.Deliver();

  services->tapsell->ShowRewardedVideoAd(id, callbacks);
  screen->Close(true);
  // The first show has used the id up, so this one ends in "error", queued behind the three events
  // of the first.
  services->tapsell->ShowRewardedVideoAd(id, callbacks);
  EXPECT_THAT(heard, IsEmpty());
  services->answers.Deliver();
  EXPECT_THAT(heard, ElementsAre("opened", "rewarded", "closed", "error"));
}

TEST_F(Desktop, TheLocalBoardRanksOneGamesRunsByPeriodAndSurvivesARestart) {
  Submit(832, 90);
  now += 8 * 24h;
  Submit(832, 50);
  now += 2 * 24h;
  for (const int score : {7, 0, 20}) Submit(832, score);
  Submit(833, 99);

  // Day 10 of the test: the 90 is ten days old and only "all" shows it, the 50 is two days old and
  // still counts for the week. The score of 0 is on no board.
  services = Start();
  EXPECT_THAT(Board(832, "daily"), ElementsAre(20, 7));
  EXPECT_THAT(Board(832, "weekly"), ElementsAre(50, 20, 7));
  EXPECT_THAT(Board(832, "all"), ElementsAre(90, 50, 20, 7));
  EXPECT_THAT(Board(834, "all"), IsEmpty());
}

TEST_F(Desktop, TheLocalBoardForgetsOnlyRunsThatNoPeriodCanShow) {
  for (int score = 101; score <= 160; ++score) Submit(832, score);
  now += 2 * 24h;
  Submit(832, 1);

  services = Start();
  EXPECT_THAT(Board(832, "daily"), ElementsAre(1));
  EXPECT_EQ(Board(832, "all").back(), 111);
  // "all" shows the best 50 of the old runs, 160 down to 111. With the run of 1 that "daily"
  // needs, that makes 51 kept; 101 to 110 are dropped.
  EXPECT_EQ(nlohmann::json::parse(*ReadFile(folder / "leaderboard.json")).size(), 51);
}

TEST_F(Desktop, AnUnusableBoardFileIsSetAside) {
  // Unusable in different ways: a game given as text, scores and a time too big for their types
  // (4294967296 is 2^32, which cut to 32 bits would pass as 0), an object instead of a list, and a
  // row that is a number.
  for (const char* stored : {R"([{"game": "832"}])", R"([{"game": 832, "score": 1e30, "time": 1}])",
                             R"([{"game": 832, "score": 4294967296, "time": 1}])",
                             R"([{"game": 832, "score": 3, "time": 1e300}])", R"({"game": 832})", "[7]"}) {
    SCOPED_TRACE(stored);
    services.reset();  // Its writer may still be at work.
    // Frees the name, so that this round's file can be set aside under it too.
    std::filesystem::remove(folder / "leaderboard.json.bad");
    WriteFile(folder / "leaderboard.json", stored);
    services = Start();
    Submit(832, 5);
    EXPECT_THAT(Board(832, "all"), ElementsAre(5));
    EXPECT_EQ(ReadFile(folder / "leaderboard.json.bad"), stored);
  }
}

}  // namespace
}  // namespace platform
