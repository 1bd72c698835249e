/*
 * Checks the timed gift: its count into the balance, the six-hour wait before the next one, and
 * the stored moment that the wait depends on. Claim fixes the amount, loses a run to reach the
 * gift button and taps it; the tests then let time pass, leave in several ways or rewrite the
 * stored entry. The last test needs no game, as it runs a bare engine with its own wall clock to
 * check how a local time is stored.
 */
#include "games/puddlehop/store/daily_reward_manager.h"
#include "tests/games/puddlehop/fixture.h"

namespace PuddleHop {
namespace {

using namespace engine;
using namespace std::chrono_literals;

constexpr char kRewardKey[] = "PEBBLEGAMES_DAILY_REWARD_TIME";

// Claims a gift that can only be 65 coins.
void Claim(Visitor& player) {
  DailyRewardManager::Instance->minRewardValue = 65;
  DailyRewardManager::Instance->maxRewardValue = 69;
  player.LoseARun();
  player.TapControl("DailyReward");
}

TEST(PuddleHopGift, IsCountedInAndComesBackAfterSixHours) {
  Visitor player;
  EXPECT_FALSE(player.CanTap("DailyReward"));
  Claim(player);
  player.Step();
  EXPECT_TRUE(player.Sees("5:59:59"));
  player.Wait(2);
  // Two seconds after the claim the coins are still being counted in, so the balance lies strictly
  // between nothing and the full 65.
  EXPECT_GT(Coins(), 0);
  EXPECT_LT(Coins(), 65);
  player.Wait(7);
  EXPECT_EQ(Coins(), 65);
  EXPECT_FALSE(player.Sees("Your gift"));
  EXPECT_FALSE(player.CanTap("DailyReward"));

  player.App().SkipClock(6h);
  player.Step(2);
  EXPECT_TRUE(player.Sees("Grap"));
  EXPECT_TRUE(player.CanTap("DailyReward"));
}

// A run that an exit starts plays on by itself; it falls at once, so that only the gift pays coins.
void EndAnyRun(Visitor& player) {
  // After an exit there may be no game manager, so the pointer is tested before Game()
  // dereferences it.
  if (GameManager::Instance && Game().GameState() == GameState::Playing) player.PlaceBall(5);
}

TEST(PuddleHopGift, IsPaidWholeAndOnceHoweverTheCountIsCutShort) {
  const std::function<void(Visitor&)> exits[] = {
      [](Visitor& player) { player.TapControl("PlayAgain"); },
      [](Visitor& player) { player.TapControl("Store"); },
      [](Visitor& player) { player.Leave(); },
      [](Visitor& player) { player.Restart(); },
      [](Visitor& player) { player.App().Engine().SetFocus(false); },
  };
  // Zero seconds cuts the count off at its start and 1.5 in its middle. With five exits each, that
  // makes ten separate claims.
  for (const float countedSeconds : {0.f, 1.5f}) {
    for (const auto& exit : exits) {
      Visitor player;
      Claim(player);
      player.Wait(countedSeconds);
      exit(player);
      player.Wait(1);
      // One second after the exit the whole 65 must be stored, however few were counted on screen.
      // The same check after the restart would show a second payment as a larger sum.
      EXPECT_EQ(prefs::GetInt("PEBBLE_COINS"), 65) << "exit " << &exit - exits << " after " << countedSeconds;
      EndAnyRun(player);
      player.Wait(4);
      player.Restart();
      EXPECT_EQ(prefs::GetInt("PEBBLE_COINS"), 65);
    }
  }
}

TEST(PuddleHopGift, AnUnreadableTimeCountsAsAbsent) {
  // Covers empty text, words, digits with a letter behind them, a number too large for 64 bits,
  // one of 2^62 - 1, a negative one, and an integer where the game keeps a string.
  const prefs::Value values[] = {"", "soon", "12x", "99999999999999999999", "4611686018427387903", "-1", 7};
  for (const prefs::Value& value : values) {
    Visitor player({{kRewardKey, value}});
    EXPECT_TRUE(DailyRewardManager::Instance->CanRewardNow());
  }
}

// No claim on this clock can have written such a moment: the clock was put back, or the entry was changed.
TEST(PuddleHopGift, AMomentBeyondTheWholeWaitCountsAsAbsent) {
  Visitor player;
  const kits::DateTime now = kits::LocalNow();
  // The limit itself still counts as waiting: six hours ahead is not ready, while one second more
  // makes the entry absent and the gift ready.
  const std::pair<kits::TimeSpan, bool> cases[] = {{5h, false}, {6h, false}, {6h + 1s, true}, {24h * 365, true}};
  for (const auto& [ahead, ready] : cases) {
    prefs::SetString(kRewardKey, kits::ToStoredForm(now + ahead));
    EXPECT_EQ(DailyRewardManager::Instance->CanRewardNow(), ready) << (ahead / 1s) << " s ahead";
  }
}

TEST(StoredDateTime, KeepsALocalTimeAsItsUtcInstant) {
  int offset = 2 * 3600;
  Engine engine({.wallClock = [&offset] { return WallTime{0, offset}; }});
  engine.RunFrame();
  const kits::DateTime epoch;
  const std::string stored = kits::ToStoredForm(kits::LocalNow());
  // The stored number is the UTC tick count with the top bit set to mark a local time: -2^63 +
  // 621355968000000000 = -8602016068854775808. The two-hour offset leaves no trace in it.
  EXPECT_EQ(stored, "-8602016068854775808");

  offset = -3600;
  engine.RunFrame();
  // Read back under an offset of minus one hour, the same instant becomes an hour before the epoch
  // in local time.
  EXPECT_EQ(kits::FromStoredForm(stored), epoch - 1h);
  EXPECT_EQ(kits::FromStoredForm("621355968000000000"), epoch);
  // This is 2^62 + 621355968000000000. With that bit set instead of the top one, the ticks are
  // taken as they are and no offset is applied.
  EXPECT_EQ(kits::FromStoredForm("5233041986427387904"), epoch);
}

}  // namespace
}  // namespace PuddleHop
