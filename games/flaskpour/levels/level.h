#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace flaskpour {

enum class GameMode { Easy, Normal, Hard };

inline constexpr std::array kGameModes = {GameMode::Easy, GameMode::Normal, GameMode::Hard};
std::string_view NameOf(GameMode mode);

// A run of one colour.
struct LiquidData {
  int groupId = 0;
  float value = 0;

  bool operator==(const LiquidData&) const = default;
};

// A tube's contents: one colour for each unit, from the bottom up.
struct LevelColumn {
  std::vector<int> values;

  auto begin() const { return values.begin(); }
  auto end() const { return values.end(); }
};

struct Level {
  int no = 0;
  std::vector<LevelColumn> map;

  std::vector<std::vector<LiquidData>> LiquidDataMap() const;
  static std::vector<LiquidData> GetLiquidDatas(const LevelColumn& column);
};

// One difficulty's table.
struct LevelGroup {
  std::vector<Level> levels;

  static LevelGroup FromJson(std::string_view text);
  auto begin() const { return levels.begin(); }
  auto end() const { return levels.end(); }
};

struct LoadGameData {
  flaskpour::GameMode GameMode = flaskpour::GameMode::Easy;
  flaskpour::Level Level;
};

}  // namespace flaskpour
