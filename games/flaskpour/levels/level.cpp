/*
 * Reads a difficulty's table from JSON, and turns a level's unit-by-unit columns into the runs of
 * one colour that tubes are filled with.
 */
#include "games/flaskpour/levels/level.h"

#include <nlohmann/json.hpp>

namespace flaskpour {

std::string_view NameOf(GameMode mode) {
  // Indexed by the enum's value, so the order must match GameMode.
  constexpr std::array<std::string_view, kGameModes.size()> kNames = {"Easy", "Normal", "Hard"};
  return kNames.at(static_cast<std::size_t>(mode));
}

std::vector<std::vector<LiquidData>> Level::LiquidDataMap() const {
  std::vector<std::vector<LiquidData>> columns;
  for (const LevelColumn& column : map) columns.push_back(GetLiquidDatas(column));
  return columns;
}

std::vector<LiquidData> Level::GetLiquidDatas(const LevelColumn& column) {
  std::vector<LiquidData> runs;
  for (const int groupId : column) {
    // A new run starts where the colour changes: 2, 2, 1, 0 gives (2, 2), (1, 1), (0, 1), while 2,
    // 1, 2 stays three runs.
    if (runs.empty() || runs.back().groupId != groupId) runs.push_back({groupId, 0});
    runs.back().value += 1;
  }
  return runs;
}

LevelGroup LevelGroup::FromJson(std::string_view text) {
  using Json = nlohmann::json;
  LevelGroup group;
  // Missing fields become empty lists or 0, but text that isn't JSON makes parse throw.
  for (const Json& entry : Json::parse(text).value("levels", Json::array())) {
    Level& level = group.levels.emplace_back();
    level.no = entry.value("no", 0);
    for (const Json& column : entry.value("map", Json::array())) {
      level.map.push_back({column.value("values", std::vector<int>())});
    }
  }
  return group;
}

}  // namespace flaskpour
