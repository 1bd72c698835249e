/*
 * Builds the six menus as canvases under one MenuManager and fills in the handles that the menu
 * classes work with. Menus makes each one with NewMenu, then passes it to the function that lays
 * out its screen. NewMenu must run first, since Animate reads the menu's type and dereferences its
 * MenuAnimation. Most buttons are only stored for the menu to wire; the challenges button is wired
 * here.
 */
#include "games/slabtower/layout/screens.h"

#include "games/slabtower/menus/exit_menu.h"
#include "games/slabtower/menus/gameover_menu.h"
#include "games/slabtower/menus/gameplay_menu.h"
#include "games/slabtower/menus/main_menu.h"
#include "games/slabtower/menus/menu_manager.h"
#include "games/slabtower/menus/toggle_menus.h"
#include "games/slabtower/save_data.h"
#include "hub/core/language/tr.h"
#include "hub/look/look.h"
#include "kits/controls/controls.h"
#include "kits/menus/menu_motions.h"

namespace SlabTower::layout {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

constexpr Tone kBrand{Color::Hex(0xC2337F), kWhite};

constexpr float kTitleBelow = 60;
constexpr Place kBestPlace{anchor::kTop, anchor::kTop, anchor::kTop, {0, -335}, {520, 80}};
constexpr float kBestText = 60;
constexpr float kPromptAbove = 310;
constexpr float kHintAbove = 200;
constexpr Vec2 kFromBelow{0, -420};

constexpr float kSwitchDialogHeight = 750;
constexpr Vec2 kSwitchPanelOffset{0, -120};
constexpr Vec2 kSwitchSize{168, 180};
constexpr Vec2 kSwitchCaptionSize{204, 70};
// Leaves 48 between switches 168 wide, and 12 between captions 204 wide.
constexpr float kSwitchPitch = 216;
constexpr float kSwitchTop = 24;

// Long enough to see the lost slab fall.
constexpr float kGameOverDelay = 0.25f;

// The menus play the click of each button that they wire.
Theme GameTheme() { return {.brand = kBrand, .click = {.sound = ""}}; }

// For a button that is wired here instead.
Theme ClickingTheme() { return {.brand = kBrand, .click = {"slabtower/pop", SaveData::GetSfxState}}; }

// A hidden canvas, over those made before it.
template <class Screen>
Screen& NewMenu(MenuManager& stack, MenuType type) {
  // The count is taken before this menu joins the stack, so the orders run from 0 for the main
  // menu to 5 for the game over menu. Changing the order of the calls in Menus changes which menu
  // covers which.
  Canvas& canvas = NewCanvas(stack.Owner(), std::string(NameOf(type)), static_cast<int>(stack._menus.size()));
  canvas.SetEnabled(false);
  canvas.Owner().Add<kits::MenuAnimation>();

  Screen& menu = canvas.Owner().Add<Screen>();
  menu._type = type;
  stack._menus.emplace_back(menu);
  return menu;
}

void Animate(Menu& menu, Object& element, const kits::Motion& motion) {
  kits::TweenUI& tween = element.Add<kits::TweenUI>();
  // The pause menu's motions ignore the time scale, so they still play if the game's time is
  // stopped.
  tween._ignoreTimeScale = menu.Type() == MenuType::Pause;
  kits::Animate(*menu.Get<kits::MenuAnimation>(), tween, motion);
}

// The delay holds back only the card; the root around it starts to fade at once.
void AnimateDialog(Menu& menu, const kits::Dialog& dialog, float delay = 0) {
  Animate(menu, *dialog.root, kits::Fading());
  Animate(menu, *dialog.card, kits::Popping(delay));
}

Button& CornerButton(Object& area, std::string name, Vec2 corner, std::string_view art, const Theme& theme) {
  const Place place = Place::Against(corner, {0, 0}, kIconButtonSize);
  Button& button = ToyButton(area, std::move(name), place, {.icon = art, .tone = kCardTone}, theme);
  // A lock doesn't pale this button, so it looks the same while presses are off.
  KeyOf(button).palesWhenLocked = false;
  return button;
}

// Given to kits::Follow as a function and not as a finished text, so the label can ask for the
// best again. A best of 12 goes through BEST_N, while 0 does not.
std::string BestSoFar() {
  const int best = SaveData::GetBestScore();
  return best > 0 ? Tr("BEST_N", best) : "";
}

void MainScreen(MainMenu& menu) {
  const Theme theme = GameTheme();
  Object& area = PlayArea(menu.Owner());
  Animate(menu, area, kits::Fading());

  menu._title = kits::GameTitle(area, Tr("SLABTOWER"), theme, kTitleBelow).Owner();
  kits::Follow(Outlined(Title(area, "Best", kBestPlace, "", kGold, kBestText)), BestSoFar);
  kits::TapPrompt(area, Tr("TAP_TO_PLAY"), theme, kPromptAbove);
  kits::HowToPlay(area, Tr("SLABTOWER_HOW"), kHintAbove);

  menu._settingsButton = CornerButton(area, "Settings", anchor::kBottomLeft, icon::kSettings, theme);
  Animate(menu, menu._settingsButton->Owner(), kits::Sliding(kFromBelow));

  // Its press is wired just below and not by the menu, so it needs the theme that brings its own
  // click.
  Button& challenges = CornerButton(area, "Challenges", anchor::kBottomRight, icon::kTrophy, ClickingTheme());
  challenges.clicked.Add(menu, &MainMenu::OpenChallenge);
  Animate(menu, challenges.Owner(), kits::Sliding(kFromBelow));
}

void GameplayScreen(GameplayMenu& menu) {
  const Theme theme = GameTheme();
  Object& area = PlayArea(menu.Owner());
  Animate(menu, area, kits::Fading());

  menu._scoreText = kits::BigScore(area, theme);
  menu._pauseButton = CornerButton(area, "PauseButton", anchor::kTopRight, icon::kPause, theme);
}

// Both parts hang from the panel's top centre, shifted sideways by x. The switch starts 24 down
// and is 180 tall, so the caption starts at 24 + 180 = 204, right under it.
Button& Switch(Object& panel, const kits::SwitchFace& face, float x) {
  const Place under = Place::Against(anchor::kTop, {x, -kSwitchTop - kSwitchSize.y}, kSwitchCaptionSize);
  Label(panel, "Caption", under, Tr(face.captionKey), kMuted, kSmallText);

  const Place place = Place::Against(anchor::kTop, {x, -kSwitchTop}, kSwitchSize);
  return ToyButton(panel, std::string(face.name), place, {.icon = face.onIcon}, GameTheme());
}

// Serves both the settings and the pause menu through their shared base: it stores the three
// buttons, an on and an off picture for each, and the two tones. Both menus use the panel size of
// SettingMenu, but only SettingScreen keeps the returned box.
Box& SwitchPanel(ToggleMenu& menu, Object& card) {
  Object& panel = NewBox(card, "Switches", Place::Against(anchor::kTop, kSwitchPanelOffset, SettingMenu::kPanelSize));
  menu._toggleMusicButton = Switch(panel, kits::kMusicSwitch, -kSwitchPitch);
  menu._toggleSFXButton = Switch(panel, kits::kSoundSwitch, 0);
  menu._toggleVibrateButton = Switch(panel, kits::kVibrationSwitch, kSwitchPitch);

  menu._musicTrue = Art::Load(icon::kMusicOn);
  menu._musicFalse = Art::Load(icon::kMusicOff);
  menu._sfxTrue = Art::Load(icon::kSoundOn);
  menu._sfxFalse = Art::Load(icon::kSoundOff);
  menu._vibrateTrue = Art::Load(icon::kVibrationOn);
  menu._vibrateFalse = Art::Load(icon::kVibrationOff);
  menu._onTone = kBrand;
  menu._offTone = {kMist, kMuted};
  return *panel.Get<Box>();
}

Object& SwitchCard(ToggleMenu& menu, std::string title) {
  const kits::Dialog dialog =
      kits::NewDialog(menu.Owner(), "Dialog", std::move(title), kSwitchDialogHeight, GameTheme());
  AnimateDialog(menu, dialog);
  return *dialog.card;
}

void SettingScreen(SettingMenu& menu) {
  Object& card = SwitchCard(menu, Tr("SETTINGS"));
  menu._panel = SwitchPanel(menu, card);
  menu._closeButton = kits::NewButtonRow(card, {"Close", {Tr("CLOSE")}}, {}, GameTheme()).main;
}

void PauseScreen(PauseMenu& menu) {
  Object& card = SwitchCard(menu, Tr("PAUSED"));
  SwitchPanel(menu, card);
  menu._resumeButton = kits::NewButtonRow(card, {"Resume", {Tr("RESUME")}}, {}, GameTheme()).main;
}

void ExitScreen(ExitMenu& menu) {
  const kits::ConfirmDialog dialog =
      kits::NewConfirmDialog(menu.Owner(), "Dialog", Tr("EXIT"), Tr("SLABTOWER_QUIT"), GameTheme());
  AnimateDialog(menu, dialog);
  menu._yesButton = dialog.yes;
  menu._noButton = dialog.no;
}

// GameoverMenu writes to these handles when it is shown: the two texts, the badge that it switches
// and the buttons that it unlocks. It uses them without a check, so all must be set before then.
void GameOverScreen(GameoverMenu& menu) {
  const kits::GameOverCard card = kits::NewGameOverCard(menu.Owner(), GameTheme());
  AnimateDialog(menu, card, kGameOverDelay);
  menu._scoreText = card.score;
  menu._bestScoreText = card.best;
  menu._newBestBadge = card.newBest;
  menu._restartButton = card.playAgain;
  menu._homeButton = card.home;
}

}  // namespace

void Menus() {
  Object& object = NewObject("MenuManager");
  MenuManager& stack = object.Add<MenuManager>();
  object.Add<MenuInput>();

  MainScreen(NewMenu<MainMenu>(stack, MenuType::Main));
  GameplayScreen(NewMenu<GameplayMenu>(stack, MenuType::Gameplay));
  SettingScreen(NewMenu<SettingMenu>(stack, MenuType::Setting));
  ExitScreen(NewMenu<ExitMenu>(stack, MenuType::Exit));
  PauseScreen(NewMenu<PauseMenu>(stack, MenuType::Pause));
  GameOverScreen(NewMenu<GameoverMenu>(stack, MenuType::GameOver));
}

}  // namespace SlabTower::layout
