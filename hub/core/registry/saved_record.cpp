/*
 * Turns the registry into JSON text and back. Writing goes through an ordered document, so keys
 * keep the order given here. Reading never rejects a part: Member and Elements turn whatever is
 * absent or of the wrong type into null or an empty list, and the Read functions turn that into
 * start values. The index of a game ties it to its challenges, so both lists keep their order and
 * length on the way.
 */
#include "hub/core/registry/saved_record.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace hub {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Records on players' devices use these keys: they must never change.
constexpr char kGames[] = "<GameData>k__BackingField";
// Element 3 of this list belongs to element 3 of the games.
constexpr char kChallenges[] = "<ChallengeData>k__BackingField";
constexpr char kName[] = "<GameName>k__BackingField";
constexpr char kId[] = "<activeGameID>k__BackingField";
constexpr char kBestScore[] = "<BestScore>k__BackingField";
constexpr char kBaseColor[] = "<baseGameColor>k__BackingField";
constexpr char kTextColor[] = "<textGameColor>k__BackingField";
constexpr char kChallengeList[] = "<ChallengeParametrList>k__BackingField";
constexpr char kChallengeName[] = "parametrName";
constexpr char kChallengePoint[] = "challengePoint";
constexpr char kChallengeMedal[] = "challengeMedal";

OrderedJson Write(engine::Color color) { return {{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}}; }

OrderedJson Write(const GameData& game) {
  return {{kName, game.GameName},
          {kId, game.activeGameID},
          {kBestScore, game.BestScore},
          {kBaseColor, Write(game.baseGameColor)},
          {kTextColor, Write(game.textGameColor)}};
}

OrderedJson Write(const ChallengeData& challenges) {
  // Made an array at once, so that a game without challenges is written as [] and not as null.
  OrderedJson list = OrderedJson::array();
  for (const ChallengeParametr& challenge : challenges.ChallengeParametrList) {
    list.push_back({{kChallengeName, challenge.parametrName},
                    {kChallengePoint, challenge.challengePoint},
                    {kChallengeMedal, challenge.challengeMedal}});
  }
  // The outer braces make this an object with one key; the pair alone would become an array of two
  // elements.
  return {{kChallengeList, list}};
}

// For a value that is not an object, find gives end() as well, so lookups can be chained without
// checks, even on text that failed to parse. The null is static because a reference to it is
// returned.
const Json& Member(const Json& object, const char* key) {
  static const Json absent;
  const auto found = object.find(key);
  return found == object.end() ? absent : *found;
}

const Json::array_t& Elements(const Json& value) {
  static const Json::array_t none;
  return value.is_array() ? value.get_ref<const Json::array_t&>() : none;
}

std::string ReadText(const Json& value) { return value.is_string() ? value.get<std::string>() : ""; }

// Goes through double, which holds every int exactly, and clamps before the cast, since casting a
// number outside the range of int is undefined. 3000000000 becomes 2147483647, and 7.9 becomes 7.
int ReadInt(const Json& value, int fallback = 0) {
  using Limits = std::numeric_limits<int>;
  if (!value.is_number()) return fallback;
  return static_cast<int>(std::clamp<double>(value.get<double>(), Limits::min(), Limits::max()));
}

float ReadChannel(const Json& value, float fallback) {
  return value.is_number() ? static_cast<float>(std::clamp(value.get<double>(), 0.0, 1.0)) : fallback;
}

// A missing colour comes out as opaque black, which is also what a new entry starts with.
engine::Color ReadColor(const Json& value) {
  return {ReadChannel(Member(value, "r"), 0), ReadChannel(Member(value, "g"), 0), ReadChannel(Member(value, "b"), 0),
          ReadChannel(Member(value, "a"), 1)};
}

GameData ReadGame(const Json& value, const DataKeeper& fresh) {
  const std::string name = ReadText(Member(value, kName));
  const GameData* known = fresh.Find(name);
  // A stored id wins over the table's. WingHoop without a readable id gets 833, and an unknown
  // name gets 0.
  GameData game(name, ReadInt(Member(value, kId), known ? known->activeGameID : 0));
  game.BestScore = std::max(ReadInt(Member(value, kBestScore)), 0);
  game.baseGameColor = ReadColor(Member(value, kBaseColor));
  game.textGameColor = ReadColor(Member(value, kTextColor));
  return game;
}

ChallengeData ReadChallenges(const Json& value) {
  ChallengeData challenges;
  for (const Json& element : Elements(Member(value, kChallengeList))) {
    // A negative medal count becomes 0, but a negative target is kept as it is; ChallengeTarget
    // reports it as 0.
    challenges.ChallengeParametrList.push_back({ReadText(Member(element, kChallengeName)),
                                                ReadInt(Member(element, kChallengePoint)),
                                                std::max(ReadInt(Member(element, kChallengeMedal)), 0)});
  }
  return challenges;
}

}  // namespace

std::string WriteRecord(const DataKeeper& registry) {
  OrderedJson record = {{kGames, OrderedJson::array()}, {kChallenges, OrderedJson::array()}};
  for (const GameData& game : registry.GameData) record[kGames].push_back(Write(game));
  for (const ChallengeData& challenges : registry.ChallengeData) record[kChallenges].push_back(Write(challenges));
  return record.dump();
}

DataKeeper ReadRecord(std::string_view text) {
  // With exceptions off, bad text gives a discarded value, in which Member finds nothing.
  const Json record = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  const DataKeeper fresh;

  DataKeeper registry;
  // The constructor has already listed all the games. Left in, they would stand before the stored
  // ones, and Find would return the unplayed entries.
  registry.GameData.clear();
  registry.ChallengeData.clear();
  // An element that is no object still gives an entry, with an empty name, so that the games after
  // it keep their index.
  for (const Json& game : Elements(Member(record, kGames))) registry.GameData.push_back(ReadGame(game, fresh));
  for (const Json& list : Elements(Member(record, kChallenges))) registry.ChallengeData.push_back(ReadChallenges(list));
  // Must come last: it appends what the record lacks. A record of two known games gets the other
  // 17.
  registry.AddMissingGames();
  return registry;
}

}  // namespace hub
