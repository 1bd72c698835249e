#pragma once

#include <optional>
#include <vector>
#include "games/stairclimb/assets/manager_vars.h"
#include "games/stairclimb/progress/game_data.h"

namespace StairClimb {

// The save side of GameManager: a working copy of the progress file. Every change saves the whole record at once.
class Progress {
 public:
  static constexpr char kFileName[] = "GameData.data";
  static constexpr int kScoresKept = 3;

  engine::Handle<ManagerVars> vars;
  bool isFirstGame = false;
  bool isMusicOn = true;
  std::vector<int> bestScoreArr;
  int selectSkin = 0;
  std::vector<bool> skinUnlocked;
  int diamondCount = 0;

  // Loads the progress, or creates it.
  void InitGameData();
  void Read();
  void Save();
  void ResetData();

  void SaveScore(int score);
  // Highest first.
  std::vector<int> GetScoreArr() const;

  bool GetSkinUnlocked(int index) const { return skinUnlocked.at(index); }
  void SetSkinUnloacked(int index);
  int GetCurrentSelectedSkin() const { return selectSkin; }
  void SetSelectedSkin(int index);
  int GetAllDiamond() const { return diamondCount; }
  void UpdateAllDiamond(int value);
  bool GetIsMusicOn() const { return isMusicOn; }
  void SetIsMusicOn(bool value);

 private:
  void Adopt(const GameData& record);

  std::optional<GameData> data;
};

}  // namespace StairClimb
