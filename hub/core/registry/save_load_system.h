#pragma once

#include "engine/scene/component.h"
#include "hub/core/registry/game_data_card.h"

namespace hub {

// Owns the registry: reads it when the app starts, and stores it when the app loses the focus or quits.
class SaveLoadSystem : public engine::Component {
 public:
  static constexpr char GAME_DATA_KEY[] = "GameData";

  // Creates the holder on first use, but loads nothing.
  static engine::Handle<SaveLoadSystem> Instance();
  static void CreateInstance() { Instance()->Initialize(); }

  GameDataCard Card;

  void Initialize();
  void LoadData();
  void SaveData();

 private:
  void OnFocus(bool focused) override;
  void OnQuit() override { SaveData(); }

  static inline engine::Handle<SaveLoadSystem> instance;
};

// The short way to the holder's card: `hub::Registry().SetActiveGameBestScore(score)`.
inline GameDataCard& Registry() { return SaveLoadSystem::Instance()->Card; }

}  // namespace hub
