#include "games/taptower/save/save_system.h"

#include "engine/core/log.h"
#include "engine/frame/system.h"
#include "engine/storage/private_files.h"
#include "games/taptower/save/save_text.h"
#include "platform/files.h"

namespace TapTower {

namespace fs = std::filesystem;

namespace {

struct Store {
  DataValues _dataValues;
  bool _hasLoaded = false;
  bool _wasRefused = false;  // the file holds something that we could not load

  fs::path _saveDir = SavePaths::SaveDirectoryPath();
  fs::path _saveFile = SavePaths::SaveFilePath();
  fs::path _saveFileMeta = SavePaths::SaveFileMetaPath();
};

Store& TheStore() { return engine::AppWide<Store>(); }

bool WriteOut(const Store& store) { return platform::WriteFile(store._saveFile, ToSaveText(store._dataValues)); }

// A missing or empty file first gets what is in memory.
bool PrepareFile(const Store& store) {
  std::error_code error;
  fs::create_directories(store._saveDir, error);
  if (error) return false;
  const bool isMissing = !fs::exists(store._saveFile, error) && !error;
  const bool isBlank = isMissing || fs::file_size(store._saveFile, error) == 0;
  return !isBlank || WriteOut(store);
}

}  // namespace

fs::path SavePaths::SaveDirectoryPath() { return engine::private_files::PathOf("Save System") / "Saves"; }

void SaveSystem::SaveData(std::string_view key, StoredValue value) {
  TheStore()._dataValues.AddValue(key, std::move(value));
}

void SaveSystem::Load() {
  Store& store = TheStore();
  if (!PrepareFile(store)) return;
  try {
    store._dataValues = FromSaveText(platform::ReadFile(store._saveFile).value());
    store._hasLoaded = true;
    store._wasRefused = false;
  } catch (const std::exception& error) {
    if (!std::exchange(store._wasRefused, true)) engine::log::Info("Tap Tower's save is unreadable: {}", error.what());
  }
}

void SaveSystem::Save() {
  Store& store = TheStore();
  if (store._wasRefused) {
    if (!platform::SetAside(store._saveFile)) return;
    store._wasRefused = false;
    // Nothing is left to load, and reading our own file back would undo whatever is stored after this write.
    store._hasLoaded = true;
  }
  WriteOut(store);
}

void SaveSystem::DeleteSaveFile() {
  Store& store = TheStore();
  std::error_code ignored;
  if (!fs::remove(store._saveFile, ignored)) return;
  fs::remove(store._saveFileMeta, ignored);
  store._dataValues = {};
}

const DataValues& SaveSystem::Loaded() {
  if (!TheStore()._hasLoaded) Load();
  return TheStore()._dataValues;
}

}  // namespace TapTower
