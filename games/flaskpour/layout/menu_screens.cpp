/*
 * Builds the menu scene's canvas: a title screen, a card for choosing the difficulty and a grid of
 * levels. NewMenuScreens gives UIManager_Menu the two panels, while the title screen's play button
 * calls its own MenuPanel. A mode button passes its index to GameModePanel. LevelsPanel receives
 * Tile as the function that makes a tile, and its Refreshed event updates the heading, the
 * progress and the scroll position.
 */
#include "games/flaskpour/layout/menu_screens.h"

#include "engine/ui/arrangement.h"
#include "games/flaskpour/layout/panels.h"
#include "games/flaskpour/layout/style.h"
#include "games/flaskpour/layout/tuning.h"
#include "games/flaskpour/levels/resource_manager.h"
#include "games/flaskpour/menus/menu_panels.h"
#include "kits/controls/controls.h"

namespace flaskpour {

using namespace engine;

using namespace hub::look;
using hub::Tr;

namespace {

// This array and the next are indexed by mode, so their order must follow kGameModes and the
// GameMode values.
constexpr std::array kModeKeys = {"FLASKPOUR_EASY", "FLASKPOUR_NORMAL", "FLASKPOUR_HARD"};
constexpr std::array kModeTones = {kGoTone, kGoldTone, kStopTone};
constexpr Vec2 kTileSize{176, 188};
constexpr Vec2 kTileGap{22, 26};
constexpr int kColumns = 5;
constexpr float kTileRadius = 40;
constexpr float kGridTop = 190;

std::string ProgressOf(GameMode mode) {
  return fmt::format("{} / {}", ResourceManager::GetCompletedLevel(mode), ResourceManager::GetLevels(mode).size());
}

void TitleScreen(Object& screen, const Theme& theme) {
  Object& area = PlayArea(screen);
  MenuPanel& menu = area.Add<MenuPanel>();
  kits::GameTitle(area, Tr("FLASKPOUR"), theme);
  kits::HowToPlay(area, Tr("FLASKPOUR_HOW_TO_PLAY"), 300);

  Button& play =
      ToyButton(area, "Play", Place::At(anchor::kBottom, {0, 120}, kMainButtonSize), {Tr("PLAY"), icon::kPlay}, theme);
  play.clicked.Add(menu, &MenuPanel::OnClickPlay);
  // Place::At sets the centre, so moving it in by half the button's width brings the button's edge
  // to the area's edge.
  NewSoundButton(area, Place::At(anchor::kBottomRight, {-kIconButtonSize.x / 2, 120}, kIconButtonSize));
}

void ModeButton(GameModePanel& panel, Object& card, int mode, const Theme& theme) {
  // The modes land at -220, -432 and -644 on a card 1000 high. A fourth, at -856, would lie over
  // the Close button, whose centre is 136 from the bottom, at -864.
  const float y = -220 - 212 * static_cast<float>(mode);
  const Face face{.text = Tr(kModeKeys[mode]), .tone = kModeTones[mode]};
  Button& button = ToyButton(card, std::string(NameOf(kGameModes[mode])),
                             Place::At(anchor::kTop, {-110, y}, {490, 176}), face, theme);
  // The index is captured by value, since the parameter is gone by the time the button is clicked.
  button.clicked.Add(panel, [&panel, mode] { panel.OnClickButton(mode); });
  Title(card, "Progress", Place::At(anchor::kTop, {264, y + 6}, {200, 90}), ProgressOf(kGameModes[mode]), theme.muted,
        56);
}

GameModePanel& ModeCard(Object& screen, const Theme& theme) {
  GameModePanel& panel = NewPanel<GameModePanel>(screen, "GameModePanel", tuning::kPanelSeconds);
  const kits::Dialog dialog = kits::NewDialog(panel.Owner(), "Dialog", Tr("FLASKPOUR_DIFFICULTY"), 1000, theme);
  for (int mode = 0; mode < std::ssize(kGameModes); ++mode) ModeButton(panel, *dialog.card, mode, theme);
  ToyButton(*dialog.card, "Close", Place::At(anchor::kBottom, {0, 136}, {360, 144}),
            {.text = Tr("CLOSE"), .tone = theme.quiet}, theme)
      .clicked.Add(panel, &GameModePanel::Exit);
  return panel;
}

LevelTileUI& Tile(Object& object) {
  object.name = "Tile";
  object.Add<Box>(Place::Centered(kTileSize));
  LevelTileUI& tile = object.Add<LevelTileUI>();
  Button& button = object.Add<Button>();
  button.clicked.Add(tile, &LevelTileUI::OnClick);
  AddSqueeze(button, GameTheme());

  object.Add<Image>(Paint{.color = kPlum, .cornerRadius = kTileRadius});
  tile._fillImg = NewImage(object, "Fill", Place::Fill(), {.color = kViolet, .cornerRadius = kTileRadius, .lip = kLip});
  tile._txt = Title(object, "Number", Place::Centered({150, 100}, {0, 26}), "", kWhite, 76);
  const Place mark = Place::Centered({58, 58}, {0, -44});
  tile._lockMark = Picture(object, "Lock", mark, icon::kLock, kLilac).Owner();
  tile._completeMark = Picture(object, "Done", mark, icon::kGoldStar).Owner();
  return tile;
}

ScrollView& TileGrid(Object& area) {
  Object& view = NewBox(area, "View", Place::Fill({.top = kGridTop}));
  Object& content = NewBox(view, "Content", Place::TopBar(0));
  Grid& grid = content.Add<Grid>();
  grid.cellSize = kTileSize;
  grid.spacing = kTileGap;
  grid.columns = kColumns;
  grid.fitsContent = true;
  ScrollView& scroll = view.Add<ScrollView>();
  scroll.content = content.Get<Box>();
  return scroll;
}

// Brings the row of the next level to play near the top of the view.
void ScrollToNextLevel(ScrollView& scroll, GameMode mode) {
  // Rounds up: 42 levels in 5 columns give (42 + 4) / 5 = 9 rows.
  const int rows = (static_cast<int>(ResourceManager::GetLevels(mode).size()) + kColumns - 1) / kColumns;
  // With 23 levels done the next one is in row 4, counted from 0, and 23 / 5 - 2 = 2 rows are
  // scrolled away, which leaves two finished rows in view above it.
  const int rowsAbove = ResourceManager::GetCompletedLevel(mode) / kColumns - 2;
  const float pitch = kTileSize.y + kTileGap.y;
  // The furthest useful scroll: 9 rows of 214 less the last gap of 26 make 1900, from which the
  // view's height is taken.
  const float end = static_cast<float>(rows) * pitch - kTileGap.y - scroll.Get<Box>()->Size().y;
  // Ends a fling that is still running, which would carry the view off the chosen row.
  scroll.velocity = 0;
  // The outer max gives 0 both early on, when rowsAbove is negative, and when the rows are shorter
  // than the view, which makes end negative.
  scroll.content->offset.y = std::max(0.f, std::min(static_cast<float>(rowsAbove) * pitch, end));
}

LevelsPanel& LevelGrid(Object& screen, const Theme& theme) {
  LevelsPanel& panel = NewPanel<LevelsPanel>(screen, "LevelsPanel", tuning::kPanelSeconds);
  NewImage(panel.Owner(), "Cover", Place::Fill(), {.color = kNight, .bottomColor = kPlum.Darker(0.3f)}).takesTouches =
      true;
  Object& area = PlayArea(panel.Owner());
  ToyButton(area, "Back", Place::Against(anchor::kTopLeft, {0, 0}, kIconButtonSize), {.icon = icon::kBack}, theme)
      .clicked.Add(panel, &LevelsPanel::Exit);
  Text& title = Title(area, "Mode", Place::Against(anchor::kTop, {0, 0}, {520, 150}), "", kBlush, 100);
  Text& progress = Title(area, "Progress", Place::Against(anchor::kTopRight, {0, 0}, {210, 150}), "", kGold, 56);
  ScrollView& scroll = TileGrid(area);

  panel._levelTileUIPrefab = Tile;
  panel._content = scroll.content->Owner();
  // The handler outlives this function. What it captures by reference are components under the
  // panel, not locals; using theme in it would leave a dangling reference, as that object is a
  // local of NewMenuScreens.
  panel.Refreshed.Add(panel, [&](GameMode mode) {
    title.text = Tr(kModeKeys[static_cast<int>(mode)]);
    progress.text = ProgressOf(mode);
    ScrollToNextLevel(scroll, mode);
  });
  return panel;
}

}  // namespace

void NewMenuScreens() {
  const Theme theme = GameTheme();
  Object& screen = NewCanvas("Menu").Owner();
  UIManager_Menu& menu = screen.Add<UIManager_Menu>();
  TitleScreen(screen, theme);
  menu._gameModePanel = ModeCard(screen, theme);
  menu._levelsPanel = LevelGrid(screen, theme);
}

}  // namespace flaskpour
