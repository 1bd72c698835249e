/*
 * Plays each game to its goal once, checks that the run was reported, and then starts the game
 * again and again with one of its stored values spoilt or missing. The values come from that first
 * full run, so they are the ones the game really writes. Each short session afterwards gets its
 * own player, and must keep time running and log no errors, apart from one known message.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "engine/storage/preferences.h"
#include "hub/core/registry/save_load_system.h"
#include "tests/support/test_player.h"
#include "tools/playtest/commands/commands.h"
#include "tools/playtest/commands/monkey.h"

namespace playtest {

void PrintTo(const Bot& bot, std::ostream* out) { *out << bot.game; }

namespace {

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class EveryGame : public testing::TestWithParam<Bot> {};

// The keys of a table, such as the cells of a saved board, differ only in their numbers.
std::vector<std::string> OneKeyOfEachKind(const prefs::Values& stored) {
  std::vector<std::string> keys;
  std::set<std::string> kinds;
  for (const auto& [key, value] : stored) {
    std::string kind = key;
    std::erase_if(kind, [](unsigned char letter) { return std::isdigit(letter); });
    if (kinds.insert(kind).second) keys.push_back(key);
  }
  return keys;
}

// Negative, huge, and of the wrong type.
std::vector<prefs::Value> Spoilt(const prefs::Value& value) {
  if (std::holds_alternative<int>(value)) return {INT_MIN, INT_MAX, "junk"};
  if (std::holds_alternative<float>(value)) return {-3e38f, 3e38f, "junk"};
  // The two texts are the ends of the 64-bit integer range, too large for an int if a game reads
  // the text as a number. The 7 is the wrong type here.
  return {"-9223372036854775808", "9223372036854775807", 7};
}

// Orb Meld's shop names a stored choice outside its list in the log before it falls back to its default: a spoilt
// number is always outside.
bool NamesAChoiceOutsideTheShop(std::string_view game, std::string_view key, const prefs::Value& value) {
  return game == "OrbMeld" && key == "GEARKIT_CURRENT_ITEM" && std::holds_alternative<int>(value);
}

void PlayBriefly(std::string_view game, prefs::Values stored, bool choiceOutsideTheShop = false) {
  constexpr float kSeconds = 4;
  TestPlayer player(Options{.stored = std::move(stored)});
  // The seed is the same each time, so that the sessions differ by the stored values and not by
  // the monkey's choices.
  Monkey(player, game, 1).Play(kSeconds);
  EXPECT_EQ(time::Scale(), 1);
  const std::vector<std::string> errors = player.App().TakeErrors();
  if (choiceOutsideTheShop) {
    // The list must be tested for being empty as well, since Each also accepts a list with nothing
    // in it.
    EXPECT_THAT(errors, AllOf(Not(IsEmpty()), Each(HasSubstr("in the Shop Item List"))));
  } else {
    EXPECT_THAT(errors, IsEmpty());
  }
}

TEST_P(EveryGame, ReportsItsRunsAndStartsWhateverBecomesOfItsStoredValues) {
  const Bot& bot = GetParam();
  prefs::Values stored;
  {
    TestPlayer player;
    PlayToGoal(player, bot);
    // One game reports under a title that differs from its bot's name.
    const std::string_view title = bot.game == "XenoVolleyer" ? "XenoVolley" : bot.game;
    const std::string_view parameter = bot.game == "BladeToss"   ? "Stage: "
                                       : bot.game == "FlaskPour" ? "Level: "
                                                                 : "Score: ";
    EXPECT_THAT(player.App().Calls(),
                Contains(HasSubstr(fmt::format("analytics event \"{}\" \"{}\" ", title, parameter))));
    const std::string submission = fmt::format("game_setup_id={}", hub::Registry().GetActiveGameID());
    EXPECT_THAT(player.App().Calls(), Contains(HasSubstr(submission)));
    player.App().Quit();
    // Taken after quitting, so that values written only at that point are included.
    stored = prefs::All();
  }

  for (const std::string& key : OneKeyOfEachKind(stored)) {
    SCOPED_TRACE(key);
    // A new copy for each key, so that one value at a time is wrong and a failure points to the
    // key in the trace.
    prefs::Values changed = stored;
    for (const prefs::Value& value : Spoilt(stored.at(key))) {
      changed[key] = value;
      PlayBriefly(bot.game, changed, NamesAChoiceOutsideTheShop(bot.game, key, value));
    }
    // The fourth session for a key runs without it, as if that value had never been saved.
    changed.erase(key);
    PlayBriefly(bot.game, changed);
  }
}

INSTANTIATE_TEST_SUITE_P(Box, EveryGame, testing::ValuesIn(Bots().begin(), Bots().end()));
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryGame);

}  // namespace
}  // namespace playtest
