/*
 * Models the level grid of one difficulty: each tile keeps a level with its locked and completed
 * flags, and the panel keeps handles to its tiles. A click leaves a tile through Clicked, which
 * passes the tile itself, so one handler can serve the whole grid and read the level from
 * MViewModel.
 */
#pragma once

#include "engine/scene/spawn.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "games/flaskpour/levels/level.h"
#include "games/flaskpour/toolbox/show_hidable.h"

namespace flaskpour {

// One numbered tile of the grid. Its object has a Button.
class LevelTileUI : public engine::Component {
 public:
  struct ViewModel {
    flaskpour::Level Level;
    bool Locked = false;
    bool Completed = false;
  };

  engine::Event<LevelTileUI&> Clicked;
  engine::Handle<engine::Text> _txt;
  engine::Handle<engine::Object> _completeMark, _lockMark;
  engine::Handle<engine::Image> _fillImg;

  // Read-only, so a change to the tile's data has to go through SetMViewModel.
  const ViewModel& MViewModel() const { return _mViewModel; }
  void SetMViewModel(ViewModel viewModel);
  void OnClick() { Clicked(*this); }

 private:
  ViewModel _mViewModel;
};

// The grid of one difficulty's levels.
class LevelsPanel : public ShowHidable {
 public:
  engine::Event<flaskpour::GameMode> Refreshed;
  engine::Template<LevelTileUI> _levelTileUIPrefab;
  engine::Handle<engine::Object> _content;

  flaskpour::GameMode GameMode() const { return _gameMode; }
  void SetGameMode(flaskpour::GameMode mode);
  const std::vector<engine::Handle<LevelTileUI>>& Tiles() const { return _tiles; }

 private:
  void LevelTileUIOnClicked(LevelTileUI& tile);

  std::vector<engine::Handle<LevelTileUI>> _tiles;
  // Gives GameMode() a valid answer before the first SetGameMode.
  flaskpour::GameMode _gameMode = flaskpour::GameMode::Easy;
};

}  // namespace flaskpour
