/*
 * Turns two JSON tables into the settings for stages, bosses and skins. Table reads and parses a
 * file, and the helpers turn its rows into structs, throwing at the first required key or curve
 * name that is not there. The two loaders treat such a fault differently: LoadStageTables logs it
 * and returns empty tables, while LoadSkins lets it pass to its caller.
 */
#include "games/bladetoss/layout/tables.h"

#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/resources.h"
#include "games/bladetoss/layout/style.h"
#include "hub/core/language/tr.h"

namespace BladeToss {
namespace {

using nlohmann::json;

// Both a missing file and malformed JSON end in an exception derived from std::exception, so a
// caller can catch them together.
json Table(std::string_view path) {
  const auto text = engine::resources::Read(path);
  if (!text) throw std::runtime_error(fmt::format("{} is missing", path));
  return json::parse(*text);
}

std::vector<LerpType> Curves(const json& names) {
  using enum LerpType;
  static const std::map<std::string, LerpType> kByName = {
      {"Liner", Liner},
      {"EaseInQuad", EaseInQuad},
      {"EaseOutQuad", EaseOutQuad},
      {"EaseInOutQuad", EaseInOutQuad},
      {"EaseInCubic", EaseInCubic},
      {"EaseOutCubic", EaseOutCubic},
      {"EaseInOutCubic", EaseInOutCubic},
      {"EaseInQuart", EaseInQuart},
      {"EaseOutQuart", EaseOutQuart},
      {"EaseInOutQuart", EaseInOutQuart},
      {"EaseInQuint", EaseInQuint},
      {"EaseOutQuint", EaseOutQuint},
      {"EaseInOutQuint", EaseInOutQuint},
  };
  std::vector<LerpType> curves;
  // Names must match the map letter for letter, "Liner" included: at() throws for an unknown one,
  // so a misspelt curve fails the load and is not skipped. Order is kept, and a name listed twice
  // gives two entries.
  for (const json& name : names) curves.push_back(kByName.at(name));
  return curves;
}

// A row without "below" goes on for ever.
NormalStateConfig Stage(const json& row) {
  // These refer into the row and copy nothing. Apart from "below" of the row itself, a missing key
  // throws; a stage without coins still needs its "coins" entry.
  const json& coins = row.at("coins");
  const json& fixedBlades = row.at("fixedBlades");
  const json& obstacles = row.at("obstacles");
  return {
      .MinState = row.at("from"),
      .MaxState = row.value("below", std::numeric_limits<int>::max()),
      .MinKnifeNumber = row.at("blades").at("from"),
      .MaxKnifeNumber = row.at("blades").at("below"),
      .MinTargetRotatingSpeed = row.at("speed").at("from"),
      .MaxTargetRotatingSpeed = row.at("speed").at("below"),
      .CoinFrequency = coins.at("chance"),
      .minCoinNumber = coins.at("from"),
      .maxCoinNumber = coins.at("below"),
      .StaticKnifeFrequency = fixedBlades.at("chance"),
      .minStaticKnifeNumber = fixedBlades.at("from"),
      .maxStaticKnifeNumber = fixedBlades.at("below"),
      .ObstacleFrequency = obstacles.at("chance"),
      .minObstacleNumber = obstacles.at("from"),
      .maxObstacleNumber = obstacles.at("below"),
      .LerpTypes = Curves(row.at("curves")),
  };
}

// A boss has fixed numbers of blades, coins and obstacles where a stage has ranges and chances.
// Its name is a key that Tr looks up as the table is loaded, and its art is a name within the
// game's own folder.
BossStateConfig Boss(const json& row) {
  return {
      .BossSprite = GameArt(row.at("art").get<std::string>()),
      .BossName = hub::Tr(row.at("name").get<std::string>()),
      .FinishedState = row.at("after"),
      .KnifeNumber = row.at("blades"),
      .MinRotatingSpeed = row.at("speed").at("from"),
      .MaxRotatingSpeed = row.at("speed").at("below"),
      .CoinNumber = row.at("coins"),
      .StaticKnifeNumber = row.at("fixedBlades"),
      .ObstacleNumber = row.at("obstacles"),
      .LerpTypes = Curves(row.at("curves")),
  };
}

}  // namespace

// Without the table, no stage is set up: the rest of the scene is built all the same.
StageTables LoadStageTables() {
  try {
    const json table = Table("bladetoss/stages.json");
    // The tables are filled inside the try, so it is all or nothing: a fault in the last boss also
    // drops the stages that were read before it.
    StageTables tables{.checkpoints = table.at("checkpoints").get<std::vector<int>>()};
    for (const json& row : table.at("stages")) tables.stages.push_back(Stage(row));
    for (const json& row : table.at("bosses")) tables.bosses.push_back(Boss(row));
    return tables;
  } catch (const std::exception& fault) {
    engine::log::Error("The stage table cannot be read: {}", fault.what());
    return {};
  }
}

// Nothing is caught here, so a missing table or a bad row also ends NewSkins and the building of
// the scene that called it. The skins keep the order of the table, and NewSkins hands them on in
// that order.
std::vector<Skin> LoadSkins() {
  std::vector<Skin> skins;
  for (const json& row : Table("bladetoss/skins.json")) {
    skins.push_back({row.at("name"), row.at("price"), GameArt(row.at("art").get<std::string>())});
  }
  return skins;
}

}  // namespace BladeToss
