#pragma once

#include <map>
#include <string>

#include "games/flaskpour/levels/level.h"
#include "games/flaskpour/toolbox/singleton.h"

namespace flaskpour {

// The level tables, and how far the player has come in each.
class ResourceManager : public Singleton<ResourceManager> {
 public:
  std::vector<std::string> _modeLvlAssets;  // the tables' texts, in the order of GameMode

  static const std::vector<Level>& GetLevels(GameMode mode) { return Instance->_modeAndLevels[mode]; }
  // Counting from 1. Outside the table it is the empty level, whose number is 0.
  static Level GetLevel(GameMode mode, int no);
  // The first that is not completed.
  static Level GetLevel(GameMode mode) { return GetLevel(mode, GetCompletedLevel(mode) + 1); }
  static bool HasLevel(GameMode mode, int lvl) { return std::ssize(GetLevels(mode)) >= lvl; }

  static int GetCompletedLevel(GameMode mode);
  static bool IsLevelLocked(GameMode mode, int no) { return GetCompletedLevel(mode) + 1 < no; }
  // Only a level won for the first time is stored, and counts towards the hub's best score.
  static void CompleteLevel(GameMode mode, int lvl);

 private:
  void OnInit() override { InitLevels(); }
  void InitLevels();

  std::map<GameMode, std::vector<Level>> _modeAndLevels;
};

}  // namespace flaskpour
