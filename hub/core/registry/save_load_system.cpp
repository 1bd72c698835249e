/*
 * Holds the one live registry and moves it between memory and the preferences, as text made by
 * WriteRecord and read by ReadRecord.
 */
#include "hub/core/registry/save_load_system.h"

#include "engine/storage/preferences.h"
#include "hub/core/registry/saved_record.h"

namespace hub {

engine::Handle<SaveLoadSystem> SaveLoadSystem::Instance() {
  if (!instance) instance = engine::NewObject("SaveLoadSystem").Add<SaveLoadSystem>();
  return instance;
}

void SaveLoadSystem::Initialize() {
  Owner().Persist();
  Card = GameDataCard::Load();
  LoadData();
}

void SaveLoadSystem::LoadData() {
  const std::string text = engine::prefs::GetString(GAME_DATA_KEY);
  // Replaces the registry alone; the card's active name and index stay, so Initialize resets the
  // card first.
  Card.DataKeeper = ReadRecord(text);
  engine::log::Info("Load Data: \n{}", text);
}

void SaveLoadSystem::SaveData() {
  engine::prefs::SetString(GAME_DATA_KEY, WriteRecord(Card.DataKeeper.Clone()));
  engine::log::Info("Save Data");
}

void SaveLoadSystem::OnFocus(bool focused) {
  if (!focused) SaveData();
}

}  // namespace hub
