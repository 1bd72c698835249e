/*
 * Lays out what the player sees during a level: a low bar with buttons, the level's title and a
 * hint, and the card for a win. NewPlayScreens makes the canvas and its UIManager, then gives the
 * manager the win card and the WinEffect function. The bar isn't handed over; its GamePlayPanel
 * sits on the play area and receives the clicks of pause, restart and undo itself. The card comes
 * from NewPanel, so it starts switched off.
 */
#include "games/flaskpour/layout/play_screens.h"

#include "engine/ui/press_guard.h"
#include "games/flaskpour/layout/panels.h"
#include "games/flaskpour/layout/room.h"
#include "games/flaskpour/layout/style.h"
#include "games/flaskpour/layout/tuning.h"
#include "games/flaskpour/play/play_panels.h"
#include "kits/controls/controls.h"

namespace flaskpour {

using namespace engine;

using namespace hub::look;
using hub::Tr;

namespace {

constexpr int kPraises = 8;

// It lies low, because tubes pour high above their row.
void PlayBar(Object& screen, const Theme& theme) {
  Object& area = PlayArea(screen);
  GamePlayPanel& bar = area.Add<GamePlayPanel>();
  // The corner is the anchor and x is counted rightwards from it, so a button moves inwards from
  // the right corner with a negative x.
  const auto addButton = [&](std::string name, Vec2 corner, float x, std::string_view art) -> Button& {
    return ToyButton(area, std::move(name), Place::Against(corner, {x, -24}, kIconButtonSize),
                     {.icon = art, .tone = theme.brand}, theme);
  };
  // One button's width plus the gap. Sound lies one pitch to the right of Pause, and Restart one
  // pitch to the left of Undo.
  const float pitch = kIconButtonSize.x + kGap;
  addButton("Pause", anchor::kBottomLeft, 0, icon::kPause).clicked.Add(bar, &GamePlayPanel::OnClickMenu);
  NewSoundButton(area, Place::Against(anchor::kBottomLeft, {pitch, -24}, kIconButtonSize));
  addButton("Restart", anchor::kBottomRight, -pitch, icon::kRestart).clicked.Add(bar, &GamePlayPanel::OnClickRestart);
  bar.undoButton = addButton("Undo", anchor::kBottomRight, 0, icon::kUndo);
  bar.undoButton->clicked.Add(bar, &GamePlayPanel::OnClickUndo);

  bar._lvlTxt =
      Outlined(Title(area, "Level", Place::Against(anchor::kBottom, {-6, -24}, {280, 160}), "", kBlush, 62), kNight);
  bar.txtTutorial = Outlined(
      Label(area, "Hint", Place::At(anchor::kTop, {0, -44}, {760, 140}), Tr("FLASKPOUR_HINT"), kWhite), kNight);
}

LevelCompletePanel& WinCard(Object& screen, const Theme& theme) {
  auto& panel = NewPanel<LevelCompletePanel>(screen, "LevelCompletePanel", tuning::kPanelSeconds);
  panel.Owner().Add<PressGuard>();  // against the taps of the last pour
  const kits::Dialog dialog = kits::NewDialog(panel.Owner(), "Dialog", Tr("FLASKPOUR_COMPLETE"), 900, theme);
  Object& card = *dialog.card;
  kits::Breathe(Picture(card, "Trophy", Place::At(anchor::kTop, {0, -235}, {480, 280}), "flaskpour/prize").Owner(),
                0.04f, 1.8f);
  panel._levelTxt = Title(card, "Level", Place::At(anchor::kTop, {-10, -440}, {700, 130}), "", kInk, 104);
  panel._toastTxt = Title(card, "Praise", Place::At(anchor::kTop, {0, -550}, {700, 90}), "", kViolet, 64);
  panel._toastTxt->Owner().SetActive(false);
  EaseIn(panel._toastTxt->Owner());
  // The texts count from 1, so eight praises need the keys FLASKPOUR_PRAISE_1 to
  // FLASKPOUR_PRAISE_8.
  for (int i = 1; i <= kPraises; ++i) panel._toasts.push_back(Tr(fmt::format("FLASKPOUR_PRAISE_{}", i)));

  const kits::ButtonRow row =
      kits::NewButtonRow(card, {"Continue", {Tr("CONTINUE")}}, {{"Home", {.icon = icon::kHome}}}, theme);
  row.main->clicked.Add(panel, &LevelCompletePanel::OnClickContinue);
  // Home is the single extra button in this row, so it is the front one.
  row.others.front()->clicked.Add(panel, &LevelCompletePanel::OnClickMainMenu);
  LockWhileMoving(panel);
  kits::Confetti(panel.Owner(), Place::Centered({0, 0}, {0, 450}));
  return panel;
}

}  // namespace

void NewPlayScreens() {
  const Theme theme = GameTheme();
  Object& screen = NewCanvas("Screens").Owner();
  UIManager& manager = screen.Add<UIManager>();
  PlayBar(screen, theme);
  manager._levelCompletePanel = WinCard(screen, theme);
  // Stored as a function for the manager, not called here.
  manager._winEffect = WinEffect;
}

}  // namespace flaskpour
