/*
 * Holds the values that are saved between runs as plain data: the accessors check nothing, and
 * Progress::Adopt brings what was loaded into range. A default record is what a reset starts from.
 */
#pragma once

#include <vector>
#include "engine/frame/system.h"

namespace StairClimb {

// The record in the progress file.
class GameData {
 public:
  // Whether the next load of the scene starts straight in play. It is not stored.
  static bool& IsAgainGame() { return engine::AppWide<Again>().isSet; }

  bool GetIsFirstGame() const { return isFirstGame; }
  bool GetIsMusicOn() const { return isMusicOn; }
  const std::vector<int>& GetBestScoreArr() const { return bestScoreArr; }
  int GetSelectSkin() const { return selectSkin; }
  const std::vector<bool>& GetSkinUnlocked() const { return skinUnlocked; }
  int GetDiamondCount() const { return diamondCount; }

  void SetIsFirstGame(bool value) { isFirstGame = value; }
  void SetIsMusicOn(bool value) { isMusicOn = value; }
  void SetBestScoreArr(std::vector<int> value) { bestScoreArr = std::move(value); }
  void SetSelectSkin(int value) { selectSkin = value; }
  void SetSkinUnlocked(std::vector<bool> value) { skinUnlocked = std::move(value); }
  void SetDiamondCount(int value) { diamondCount = value; }

  bool operator==(const GameData&) const = default;

 private:
  // A type to itself keeps the flag out of the record, and so out of operator== and the saved
  // stream.
  struct Again {
    bool isSet = false;
  };

  bool isFirstGame = false;
  bool isMusicOn = true;
  std::vector<int> bestScoreArr;
  int selectSkin = 0;
  // One entry to a skin, by index. It is empty here, and Progress::Adopt extends it.
  std::vector<bool> skinUnlocked;
  int diamondCount = 0;
};

}  // namespace StairClimb
