/*
 * Fills the level grid for one difficulty and starts the level whose tile is tapped, unless it is
 * locked. SetGameMode can be called again, and reuses its tiles.
 */
#include "games/flaskpour/menus/levels_panel.h"

#include "games/flaskpour/levels/resource_manager.h"
#include "games/flaskpour/menus/game_manager.h"

namespace flaskpour {

using namespace engine;

void LevelTileUI::SetMViewModel(ViewModel viewModel) {
  _mViewModel = std::move(viewModel);
  _txt->text = std::to_string(_mViewModel.Level.no);
  _fillImg->SetAlpha(_mViewModel.Locked ? 0 : 1);
  _completeMark->SetActive(_mViewModel.Completed);
  _lockMark->SetActive(_mViewModel.Locked);
}

void LevelsPanel::SetGameMode(flaskpour::GameMode mode) {
  _gameMode = mode;
  const std::vector<Level>& levels = ResourceManager::GetLevels(mode);
  // Tiles are added but not destroyed: going from 30 levels to 20 leaves 10 switched off for
  // later. The click handler is added once, at spawning, so reuse doesn't double it.
  while (_tiles.size() < levels.size()) {
    LevelTileUI& tile = Spawn(_levelTileUIPrefab, {.parent = _content});
    tile.Clicked.Add(*this, &LevelsPanel::LevelTileUIOnClicked);
    _tiles.emplace_back(tile);
  }

  for (std::size_t i = 0; i < _tiles.size(); ++i) _tiles[i]->Owner().SetActive(i < levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // With 4 completed, levels 1 to 4 are marked, 5 is open and 6 onwards are locked.
    const int no = levels[i].no;
    _tiles[i]->SetMViewModel(
        {levels[i], ResourceManager::IsLevelLocked(mode, no), ResourceManager::GetCompletedLevel(mode) >= no});
  }
  Refreshed(mode);
}

void LevelsPanel::LevelTileUIOnClicked(LevelTileUI& tile) {
  if (!tile.MViewModel().Locked) GameManager::LoadGame({_gameMode, tile.MViewModel().Level});
}

}  // namespace flaskpour
