#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "games/taptower/save/data_values.h"

namespace TapTower {

struct SavePaths {
  static constexpr std::string_view SaveFolder = "Save System/Saves";
  static constexpr std::string_view SaveFileName = "Save.txt";

  // The save file by its name within the data folder.
  static std::string SaveFile() { return fmt::format("{}/{}", SaveFolder, SaveFileName); }

  static std::filesystem::path SaveDirectoryPath();
  static std::filesystem::path SaveFilePath() { return SaveDirectoryPath() / SaveFileName; }
  static std::filesystem::path SaveFileMetaPath() { return SaveFilePath() += ".meta"; }
};

// The game's progress and settings. Memory holds the truth; the file catches up at each Save.
class SaveSystem {
 public:
  // The default also stands in for a value of another kind.
  template <class T>
  static T GetData(std::string_view key, T defaultValue = {}) {
    return Loaded().GetValue<T>(key).value_or(std::move(defaultValue));
  }

  static bool Contains(std::string_view key) { return Loaded().ContainsKey(key); }
  static void SaveData(std::string_view key, StoredValue value);

  // A load that fails changes nothing, and the next read tries again.
  static void Load();
  // A file that could not be loaded is set aside first. The disk is left to the app's writer, which keeps the old file
  // if a write fails and tries again at the next focus loss; whatever is still waiting at the quit is written first.
  static void Save();
  static void DeleteSaveFile();

 private:
  static const DataValues& Loaded();
};

}  // namespace TapTower
