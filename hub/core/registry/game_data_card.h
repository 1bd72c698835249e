#pragma once

#include <string>
#include <string_view>

#include "hub/core/registry/data_keeper.h"

namespace hub {

// The menu's scene, and the active game's name while the menu shows.
inline constexpr char kMenuSceneName[] = "LUDOMAX";

// The registry and the game that is being played. Nothing here saves; a name that is not listed means entry 0.
class GameDataCard {
 public:
  static GameDataCard Load() { return {}; }

  hub::DataKeeper DataKeeper;
  std::string ActiveGameName = kMenuSceneName;
  int activeGameIndex = 0;

  int GetActiveGameIndex() const { return GetLocalGameIndex(ActiveGameName); }
  int GetLocalGameIndex(std::string_view gameName) const;
  void SetActiveGameName(std::string value);

  int GetActiveGameBestScore() const { return Active().BestScore; }
  void SetActiveGameBestScore(int value);
  void AddActiveGameBestScore(int value);
  int GetActiveGameID() const { return Active().activeGameID; }

  engine::Color GetActiveBaseGameColor() const { return Active().baseGameColor; }
  engine::Color GetActiveTextGameColor() const { return Active().textGameColor; }
  void SetLocalBaseGameColor(engine::Color value, int index) { DataKeeper.GameData[index].baseGameColor = value; }
  void SetLocalTextGameColor(engine::Color value, int index) { DataKeeper.GameData[index].textGameColor = value; }

  ChallengeData& ActiveChallenges() { return DataKeeper.ChallengeData[GetActiveGameIndex()]; }
  // The active game's next target of that name; 0 means that it has none.
  int ChallengeTarget(std::string_view challengeName);
  // Awards a medal and raises the target.
  void UpdateChallengePoints(std::string_view challengeName, int invcreacePoint);

 private:
  const GameData& Active() const { return DataKeeper.GameData[activeGameIndex]; }
};

}  // namespace hub
