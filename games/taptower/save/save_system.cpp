#include "games/taptower/save/save_system.h"

#include "engine/core/log.h"
#include "engine/frame/system.h"
#include "engine/storage/private_files.h"
#include "games/taptower/save/save_text.h"

namespace TapTower {

namespace fs = std::filesystem;
namespace files = engine::private_files;

namespace {

// The files by their names within the data folder. Like every file of the app, they are written on the writer's
// thread, and read back as written at once.
struct Store {
  DataValues _dataValues;
  bool _hasLoaded = false;
  bool _wasRefused = false;  // the file holds something that we could not load

  std::string _saveDir{SavePaths::SaveFolder};
  std::string _saveFile = SavePaths::SaveFile();
  std::string _saveFileMeta = _saveFile + ".meta";
};

Store& TheStore() { return engine::AppWide<Store>(); }

void WriteOut(const Store& store) { files::Write(store._saveFile, ToSaveText(store._dataValues)); }

}  // namespace

fs::path SavePaths::SaveDirectoryPath() { return files::PathOf(SaveFolder); }

void SaveSystem::SaveData(std::string_view key, StoredValue value) {
  TheStore()._dataValues.AddValue(key, std::move(value));
}

void SaveSystem::Load() {
  Store& store = TheStore();
  // A missing or empty file first gets what is in memory. One that cannot be read at all is set aside.
  std::optional<std::string> text = files::Read(store._saveFile);
  if (!text || text->empty()) {
    WriteOut(store);
    text = files::Read(store._saveFile);
  }
  try {
    store._dataValues = FromSaveText(text.value());
    store._hasLoaded = true;
    store._wasRefused = false;
  } catch (const std::exception& error) {
    if (!std::exchange(store._wasRefused, true)) engine::log::Info("Tap Tower's save is unreadable: {}", error.what());
  }
}

void SaveSystem::Save() {
  Store& store = TheStore();
  if (store._wasRefused) {
    files::SetAside(store._saveFile);
    store._wasRefused = false;
    // Nothing is left to load, and reading our own file back would undo whatever is stored after this write.
    store._hasLoaded = true;
  }
  WriteOut(store);
}

void SaveSystem::DeleteSaveFile() {
  Store& store = TheStore();
  if (!files::Exists(store._saveFile)) return;
  files::Remove(store._saveFile);
  if (!store._saveFileMeta.empty()) files::Remove(store._saveFileMeta);
  store._dataValues = {};
}

const DataValues& SaveSystem::Loaded() {
  if (!TheStore()._hasLoaded) Load();
  return TheStore()._dataValues;
}

}  // namespace TapTower
