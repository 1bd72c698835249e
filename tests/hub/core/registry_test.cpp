/*
 * Checks the saved text of the registry and the card that reads and changes the active game's
 * entry. Records are written, damaged or shortened, then read back, and comparing the written text
 * shows whether anything changed. Reading must give a usable registry whatever the text holds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/core/registry/game_data_card.h"
#include "hub/core/registry/saved_record.h"

namespace hub {
namespace {

using testing::ElementsAre;

// Wraps game entries into a record that has no challenge list, so reading must also supply that
// part.
std::string RecordOfGames(const std::string& games) { return R"({"<GameData>k__BackingField":[)" + games + "]}"; }

TEST(SavedRecord, HasItsKeysInOrderAndReadsBackUnchanged) {
  DataKeeper registry;
  registry.GameData[0].BestScore = 184;
  // Halves and quarters are exact in binary, so the expected digits don't depend on rounding.
  // Whole floats are written with a decimal point, as 1.0.
  registry.GameData[0].baseGameColor = {0.5f, 0.25f, 1, 1};
  // Index 18 is the last of the nineteen games, IDs 832 to 850, which lets the test match the end
  // of the text.
  registry.ChallengeData[18].ChallengeParametrList = {{"Score", 40, 1}};

  const std::string text = WriteRecord(registry);
  EXPECT_THAT(text, testing::StartsWith(R"({"<GameData>k__BackingField":[{"<GameName>k__BackingField":"OrbMeld",)"
                                        R"("<activeGameID>k__BackingField":832,"<BestScore>k__BackingField":184,)"
                                        R"("<baseGameColor>k__BackingField":{"r":0.5,"g":0.25,"b":1.0,"a":1.0},)"
                                        R"("<textGameColor>k__BackingField":{"r":0.0,"g":0.0,"b":0.0,"a":1.0}},)"));
  EXPECT_THAT(text, testing::HasSubstr(R"("<ChallengeData>k__BackingField":[)"
                                       R"({"<ChallengeParametrList>k__BackingField":[]},)"));
  EXPECT_THAT(text, testing::EndsWith(R"({"<ChallengeParametrList>k__BackingField":)"
                                      R"([{"parametrName":"Score","challengePoint":40,"challengeMedal":1}]}]})"));
  EXPECT_EQ(WriteRecord(ReadRecord(text)), text);
}

TEST(SavedRecord, UnusableTextGivesTheFreshRegistry) {
  const std::string fresh = WriteRecord(DataKeeper());
  // Covers empty, cut off and wrongly typed records, scores that are text or negative, and
  // brackets nested so deeply that unbounded recursion could exhaust the stack.
  const std::string cases[] = {
      "",
      "{}",
      "[1]",
      "null",
      fresh.substr(0, fresh.size() / 2),
      R"({"<GameData>k__BackingField":7,"<ChallengeData>k__BackingField":[null,{"x":1}]})",
      RecordOfGames(R"({"<GameName>k__BackingField":"OrbMeld","<BestScore>k__BackingField":"many"})"),
      RecordOfGames(R"({"<GameName>k__BackingField":"OrbMeld","<BestScore>k__BackingField":-5})"),
      std::string(100'000, '[') + std::string(100'000, ']'),
  };
  // Comparing written text covers the whole registry at once; the message is cut to 80 characters
  // because one case has 200,000.
  for (const std::string& text : cases) EXPECT_EQ(WriteRecord(ReadRecord(text)), fresh) << text.substr(0, 80);
}

TEST(SavedRecord, ShortRecordKeepsItsEntriesAndGainsTheMissingGames) {
  const DataKeeper registry = ReadRecord(RecordOfGames(
      R"({"<GameName>k__BackingField":"HaloRun","<activeGameID>k__BackingField":5,"<BestScore>k__BackingField":412},)"
      R"({"<GameName>k__BackingField":"Retired","<BestScore>k__BackingField":1e30})"));

  // The two stored entries keep their places, even the unknown "Retired" with a score too large
  // for an int. The eighteen games not in the record follow, which makes 20, and the challenge
  // lists grow to match.
  ASSERT_EQ(registry.GameData.size(), 20u);
  EXPECT_EQ(registry.ChallengeData.size(), 20u);
  EXPECT_EQ(registry.GameData[0].activeGameID, 5);
  EXPECT_EQ(registry.GameData[0].BestScore, 412);
  EXPECT_EQ(registry.GameData[1].GameName, "Retired");
  EXPECT_EQ(registry.GameData[2].GameName, "OrbMeld");
  EXPECT_EQ(registry.GameData[19].activeGameID, 850);
}

TEST(SavedRecord, ANegativeCountOfMedalsReadsAsNone) {
  DataKeeper damaged;
  damaged.ChallengeData[1].ChallengeParametrList = {{"Score", 30, -2}};
  // The -2 is written as it stands; it becomes 0 on reading.
  EXPECT_EQ(ReadRecord(WriteRecord(damaged)).ChallengeData[1].ChallengeParametrList.front().challengeMedal, 0);
}

TEST(GameDataCard, ANegativeTargetIsNoTarget) {
  GameDataCard card;
  card.ActiveChallenges().ChallengeParametrList = {{"Score", -5, 1}, {"Perfect", 7, 0}};
  EXPECT_EQ(card.ChallengeTarget("Score"), 0);
  EXPECT_EQ(card.ChallengeTarget("Perfect"), 7);
}

TEST(GameDataCard, UnknownNamesAddressTheFirstEntry) {
  GameDataCard card;
  card.DataKeeper.GameData[0].BestScore = 184;
  card.SetActiveGameName("XenoVolleyer");
  EXPECT_EQ(card.GetActiveGameID(), 849);
  // Names are compared with their case, so this one is unknown and the card falls back to entry 0
  // with its 184.
  card.SetActiveGameName("xenovolleyer");
  EXPECT_EQ(card.GetActiveGameBestScore(), 184);
}

TEST(GameDataCard, AMedalRaisesOnlyTheFirstTargetOfItsName) {
  GameDataCard card;
  card.SetActiveGameName("WingHoop");
  // WingHoop has no challenges yet, so the points change nothing and create no entry.
  card.UpdateChallengePoints("Score", 20);
  EXPECT_EQ(card.ChallengeTarget("Score"), 0);

  auto& list = card.DataKeeper.ChallengeData[1].ChallengeParametrList;
  list = {{"Score", 20, 0}, {"Score", 5, 0}};
  // Twenty points meet the first target exactly, giving 40 and one medal. The second "Score" stays
  // at 5 although 20 would pass it too.
  card.UpdateChallengePoints("Score", 20);
  card.UpdateChallengePoints("Perfect", 4);
  EXPECT_THAT(list, ElementsAre(ChallengeParametr{"Score", 40, 1}, ChallengeParametr{"Score", 5, 0}));
}

}  // namespace
}  // namespace hub
