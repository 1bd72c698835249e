/*
 * Assembles the title and play scenes from parts built elsewhere and wires the play scene together
 * by handles. The mode is the centre of that wiring: the dice and screens read from it, it works
 * on the board and the drag line, and the manager runs it.
 */
#include "games/pipmeld/layout/scenes.h"

#include "games/pipmeld/board/game_tile_manager.h"
#include "games/pipmeld/layout/dice.h"
#include "games/pipmeld/layout/screens.h"
#include "games/pipmeld/layout/table.h"
#include "games/pipmeld/layout/tuning.h"
#include "games/pipmeld/run/game_mode.h"
#include "games/pipmeld/sound/sfx_player.h"

namespace PipMeld::layout {

using namespace engine;

namespace {

SelectionLineRenderer& DragLine() {
  Object& object = NewObject("SelectionLine");
  Cord(object);
  return object.Add<SelectionLineRenderer>();
}

GameBoard& Board(DefaultGameMode& mode) {
  Object& object = NewObject("GameBoard");
  // The factory registers its tiles through this manager's static instance, so the manager has to
  // be in the scene before any die is spawned.
  object.Add<GameTileManager>();
  GameTileFactory& factory = object.Add<GameTileFactory>();
  factory.templates = {DieTemplate(mode)};

  GameBoard& board = object.Add<GameBoard>();
  board.width = tuning::kColumns;
  board.height = tuning::kRows;
  board.cellSize = tuning::kCellSize;
  board.gameTileFactory = factory;
  return board;
}

void Sounds() {
  Object& object = NewObject("SFXPlayer");
  object.Add<Speaker>();
  object.Add<SFXPlayer>().database = SFXDatabase({
      {SFXEventType::Select, Sound::Load("pipmeld/select")},
      {SFXEventType::Pop, Sound::Load("pipmeld/pop")},
      {SFXEventType::Merge, Sound::Load("pipmeld/merge")},
      {SFXEventType::MergedSix, Sound::Load("pipmeld/merged_six")},
  });
}

}  // namespace

void BuildTitleScene() {
  Table();
  Showcase();
  TitleScreen();
}

void BuildPlayScene() {
  Table();
  Sounds();

  Object& game = NewObject("GameManager");
  DefaultGameMode& mode = game.Add<DefaultGameMode>();
  // The mode is added before its board because the die template made in Board needs a handle to
  // it.
  mode.gameBoard = Board(mode);
  mode.lineRenderer = DragLine();
  game.Add<GameManager>().gameMode = mode;

  // The tray is cut to the board's measurements, so it has to wait until Board has set them.
  Tray(*mode.gameBoard);
  PlayScreens(mode);
}

}  // namespace PipMeld::layout
