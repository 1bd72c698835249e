/*
 * Checks what games in one box share and what they must keep apart: the coin wallets, the count of
 * runs that leads to an advertisement, the boards, the bests and the time scale. The first tests
 * each take named games through one story and are skipped if a game is not built in. The last one
 * is repeated for each bot's game, with a monkey pressing at random and leaving.
 */
#include "engine/storage/preferences.h"
#include "hub/core/registry/save_load_system.h"
#include "tests/support/test_player.h"
#include "tools/playtest/bots.h"
#include "tools/playtest/commands/monkey.h"

namespace playtest {

// Declared ahead of the parameterized suite so that googletest can print a bot by it. The body is
// in every_game_test.cpp.
void PrintTo(const Bot& bot, std::ostream* out);

namespace {

using namespace engine;

bool AreBuilt(std::initializer_list<std::string_view> games) {
  return std::ranges::all_of(games, [](auto game) { return std::ranges::count(Bots(), game, &Bot::game) > 0; });
}

TEST(BetweenGames, CoinsFromAVideoInBladeTossAreInPuddleHopsWalletToo) {
  if (!AreBuilt({"BladeToss", "PuddleHop"})) GTEST_SKIP();
  TestPlayer player("BladeToss", {.stored = {{"PEBBLE_COINS", 1000}}});
  player.TapControl("RewardVideo");
  // A video broken off comes first, to show that it pays nothing. The final 1025 is then 1000 plus
  // one payment of 25.
  player.AbandonVideo();
  EXPECT_EQ(prefs::GetInt("PEBBLE_COINS"), 1000);
  player.TapControl("RewardVideo");
  player.WatchVideo();
  player.Leave();
  player.Open("PuddleHop");
  player.WaitForText("1025");
}

TEST(BetweenGames, GrandTumblesVideoPaysIntoItsOwnWalletAlone) {
  if (!AreBuilt({"GrandTumble"})) GTEST_SKIP();
  TestPlayer player("GrandTumble", {.stored = {{"PEBBLE_COINS", 7}}});
  player.TapControl("Start");
  player.WaitForControl("RewardVideo", 30);
  // Read only after the run, which may have earned coins of its own, so that the difference comes
  // from the video alone.
  const int before = prefs::GetInt("GRAND_TUMBLE_COINS");
  player.TapControl("RewardVideo");
  player.WatchVideo();
  EXPECT_EQ(prefs::GetInt("GRAND_TUMBLE_COINS"), before + 25);
  // The shared wallet starts at 7 so that a payment into the wrong one would show.
  EXPECT_EQ(prefs::GetInt("PEBBLE_COINS"), 7);
}

TEST(BetweenGames, TheFourthFinishedRunBringsAnInterstitialWhicheverGamesTheyWere) {
  if (!AreBuilt({"GrandTumble", "XenoVolleyer"})) GTEST_SKIP();
  TestPlayer player;
  // An advertisement has to stay up for the test to see it; closed by the player, it could come
  // and go unnoticed.
  player.closesInterstitials = false;
  for (const auto& [game, start] :
       {std::pair{"XenoVolleyer", "Play"}, {"GrandTumble", "Start"}, {"XenoVolleyer", "Play"}}) {
    player.Open(game);
    player.TapControl(start);
    player.WaitForControl("PlayAgain", 180);
    // Gives an advertisement that comes late the time to show before the test says that there is
    // none.
    player.Wait(2);
    EXPECT_FALSE(player.App().AdShowing());
    player.Leave();
  }
  // Three runs over two games are done by now, so a count kept for each game would stand at 2 at
  // most and this run would bring nothing.
  player.Open("XenoVolleyer");
  player.TapControl("Play");
  player.WaitUntil(
      "an interstitial", [&] { return player.App().AdShowing().has_value(); }, 180);
  player.CloseInterstitial();
}

TEST(BetweenGames, TheBoardListsTheRunsOfItsOwnGame) {
  if (!AreBuilt({"GrandTumble", "XenoVolleyer"})) GTEST_SKIP();
  TestPlayer player("GrandTumble");
  const auto openBoard = [&player] {
    player.TapControl("HeaderLeaderboard");
    player.TapControl("BoardAll");
    player.Wait(1);
  };
  const auto timesShown = [](std::string_view text) {
    return std::ranges::count(VisibleTexts(), text, &SeenText::text);
  };
  player.TapControl("Start");
  player.WaitForControl("PlayAgain", 30);
  const std::string score = std::to_string(hub::Registry().GetActiveGameBestScore());
  // The end screen may already show the same number, so only the increase after opening the board
  // is tested.
  const auto before = timesShown(score);
  openBoard();
  EXPECT_EQ(timesShown(score), before + 2) << "once in the list, and once in the player's own row";

  player.Leave();
  player.Open("XenoVolleyer");
  openBoard();
  EXPECT_EQ(timesShown(score), 0);
}

class LeavingAGame : public testing::TestWithParam<Bot> {};

// The monkey leaves through the header from whatever it has reached: a pause, the board, a run, an end screen.
TEST_P(LeavingAGame, FromAnyScreenKeepsTimeRunningAndTouchesNoOtherGamesBest) {
  const std::string game(GetParam().game);
  TestPlayer player;
  // All at 0, so that a game left running would take any score of its own for a new best of the first entry.
  const auto othersBests = [&game] {
    std::vector<std::pair<std::string, int>> bests;
    for (const hub::GameData& entry : hub::Registry().DataKeeper.GameData) {
      // Names and scores are copied out, so a later change in the registry cannot alter the list
      // taken before.
      if (entry.GameName != game) bests.emplace_back(entry.GameName, entry.BestScore);
    }
    return bests;
  };
  const auto before = othersBests();

  // The three rounds share one player, so each starts with whatever the round before has stored.
  for (const std::uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Monkey(player, game, seed).Play(8);
    EXPECT_TRUE(player.IsAtMenu());
    // A game left while paused would otherwise hand its stopped time on to the menu and the next
    // game.
    EXPECT_EQ(time::Scale(), 1);
    EXPECT_EQ(othersBests(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Box, LeavingAGame, testing::ValuesIn(Bots().begin(), Bots().end()),
                         [](const auto& bot) { return std::string(bot.param.game); });
// A box without bots gives the suite no cases, which googletest would otherwise report as a
// failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LeavingAGame);

}  // namespace
}  // namespace playtest
