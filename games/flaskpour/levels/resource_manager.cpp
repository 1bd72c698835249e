/*
 * Parses the level tables and keeps the player's progress as one stored number for each
 * difficulty, that of the last level completed.
 */
#include "games/flaskpour/levels/resource_manager.h"

#include "games/flaskpour/toolbox/pref_manager.h"
#include "hub/core/registry/save_load_system.h"

namespace flaskpour {

using namespace engine;

namespace {
std::string ProgressKey(GameMode mode) { return fmt::format("{0}_Level_Complete", NameOf(mode)); }
}  // namespace

void ResourceManager::InitLevels() {
  for (std::size_t i = 0; i < _modeLvlAssets.size(); ++i) {
    _modeAndLevels[static_cast<GameMode>(i)] = LevelGroup::FromJson(_modeLvlAssets[i]).levels;
  }
}

Level ResourceManager::GetLevel(GameMode mode, int no) {
  return no >= 1 && HasLevel(mode, no) ? GetLevels(mode)[no - 1] : Level();
}

int ResourceManager::GetCompletedLevel(GameMode mode) {
  // A stored 12 with a table of 10 levels counts as 10, so progress never exceeds the table.
  return std::clamp(PrefManager::GetInt(ProgressKey(mode)), 0, static_cast<int>(GetLevels(mode).size()));
}

void ResourceManager::CompleteLevel(GameMode mode, int lvl) {
  // With 4 completed, next is 5: winning 4 again changes nothing, while winning 5 is stored. Once
  // the table is finished, next is 0.
  const int next = GetLevel(mode).no;
  if (next == 0 || next > lvl) return;
  PrefManager::SetInt(ProgressKey(mode), lvl);
  hub::Registry().AddActiveGameBestScore(1);
}

}  // namespace flaskpour
