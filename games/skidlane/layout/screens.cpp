/*
 * Builds the user interface under one canvas. Each screen function fills a box, adds the behaviour
 * that runs it, connects the buttons to that behaviour and returns it, and BuildScreens stores the
 * results in GUIManager. InGameScreen also hands UIController the panels and labels it works with.
 * Pause and tutorial share one row of buttons, and the two end screens share one result card.
 */
#include "games/skidlane/layout/screens.h"

#include "engine/ui/canvas.h"
#include "games/skidlane/layout/menu_screens.h"
#include "games/skidlane/layout/style.h"
#include "games/skidlane/layout/tuning.h"
#include "games/skidlane/screens/gui_manager.h"
#include "games/skidlane/screens/ui_controller.h"
#include "hub/core/language/reading_order.h"
#include "hub/core/language/tr.h"
#include "hub/core/layout/game_pieces.h"
#include "hub/look/look.h"
#include "kits/controls/controls.h"

namespace SkidLane {

using namespace engine;

using namespace hub::look;
using hub::Tr;

namespace {

// The box is switched off before the caller puts anything into it, so a screen is built out of
// sight.
Object& HiddenScreen(Object& canvas, std::string name) {
  Object& screen = NewBox(canvas, std::move(name), Place::Fill());
  screen.SetActive(false);
  return screen;
}

// Starts empty and switched off. It reaches UIController through _textPerfect.
Text& PerfectLabel(Object& area) {
  Text& label = Outlined(Title(area, "Perfect", Place::At(anchor::kTop, {0, -290}, {700, 110}), "", kGold));
  label.Owner().SetActive(false);
  return kits::BumpOnChange(label);
}

Object& LevelUpBanner(Object& area) {
  Object& banner = Ribbon(area, "LevelUp", Place::At(anchor::kTop, {0, -450}, {680, 170}), Tr("SKID_LEVEL_UP"));
  for (const Vec2 end : {anchor::kLeft, anchor::kRight}) {
    // Offsets count to the right from either end, so the sign flips to bring both bolts inwards:
    // 84 from the left edge and -84 from the right.
    Picture(banner, "Bolt", Place::At(end, {end == anchor::kLeft ? 84 : -84, 6}, {84, 84}), icon::kBolt, kStop);
  }
  EaseIn(banner, 0.3f);
  banner.SetActive(false);
  return banner;
}

// The distance below is measured down from the top left corner. Pause takes 0 and Help takes
// kTouch + kGap, which leaves a gap of kGap less the lip between them.
Button& CornerButton(Object& area, std::string name, float below, std::string_view art) {
  const Place place = Place::Against(anchor::kTopLeft, {0, -below}, {kTouch, kTouch + kLip});
  return ToyButton(area, std::move(name), place, {.icon = art, .tone = kCardTone}, GameTheme());
}

InGameGUI& InGameScreen(Object& screen, UIController& ui) {
  InGameGUI& gui = screen.Add<InGameGUI>();
  Object& area = PlayArea(screen);
  // The score and the star counter hang on the area itself and not on Playing, so they stay in
  // view when Playing is switched off.
  gui.scoreText = kits::BigScore(area, GameTheme());
  gui.specialPointsText = kits::CoinCounter(area, anchor::kTopRight, icon::kGoldStar);

  // What must not be pressed or shown over a wreck.
  Object& playing = NewBox(area, "Playing", Place::Fill());
  CornerButton(playing, "Pause", 0, icon::kPause).clicked.Add(gui, &InGameGUI::OnPauseButtonClick);
  CornerButton(playing, "Help", kTouch + kGap, icon::kHelp).clicked.Add(gui, &InGameGUI::OnTutorialButtonClick);
  ui._panelGame = playing;
  // A sibling of Playing, so that switching Playing off does not take this panel with it.
  ui._panelDeath = HiddenScreen(area, "Death");
  ui._textPerfect = PerfectLabel(playing);
  ui._panelLevelUp = LevelUpBanner(playing);
  ui._textPerfectTime = tuning::kPerfectSeconds;
  ui._levelUpTime = tuning::kLevelUpSeconds;
  return gui;
}

// Home, sound and resume, along the bottom of a card.
template <class Screen>
Screen& BreakButtons(Object& screen, Object& card) {
  // Screen can be a class that has the three click handlers and the three sound members used
  // below. They are found by name, so the small first letter of onHomeButtonClick matters.
  Screen& gui = screen.Add<Screen>();
  const kits::ButtonRow row =
      kits::NewButtonRow(card, {"Resume", {.icon = icon::kPlay}},
                         {{"Home", {.icon = icon::kHome}}, {"Sound", {.icon = icon::kSoundOn}}}, GameTheme());
  row.main->clicked.Add(gui, &Screen::OnCloseButtonClick);
  // The others come in the order in which they were listed, Home first and Sound last. A button
  // added after Sound would get the sound handler and its icon.
  row.others.front()->clicked.Add(gui, &Screen::onHomeButtonClick);
  row.others.back()->clicked.Add(gui, &Screen::OnSoundButtonClick);
  // The behaviour gets the icon along with both pictures for it, so it can swap them without
  // loading anything.
  gui.soundButton = KeyOf(*row.others.back()).icon;
  gui.soundEnabledImage = Art::Load(icon::kSoundOn);
  gui.soundDisabledImage = Art::Load(icon::kSoundOff);
  return gui;
}

PauseGUI& PauseScreen(Object& screen) {
  Object& card = *kits::NewDialog(screen, "Dialog", Tr("PAUSED"), 680, GameTheme()).card;
  Picture(card, "Lights", Place::At(anchor::kTop, {0, -240}, {520, 200}), "skidlane/lights");
  return BreakButtons<PauseGUI>(screen, card);
}

void TutorialStep(Object& card, int number, std::string_view textKey) {
  constexpr float kFirstY = -690;
  constexpr float kPitch = 104;
  constexpr float kIndent = 100;
  // Steps count from 1 and go down by 104 each: step 1 is at -690, step 2 at -794 and step 3 at
  // -898.
  Object& line = NewBox(card, "Step", Place::At(anchor::kTop, {0, kFirstY - kPitch * (number - 1)}, {708, 84}));
  const bool mirrored = hub::IsRightToLeft();
  Object& badge =
      Pill(line, "Badge", Place::Against(mirrored ? anchor::kRight : anchor::kLeft, {0, 0}, {76, 76}), kStop).Owner();
  Title(badge, "Number", Place::Fill(), std::to_string(number), kWhite, kLabelText);
  // The text gives way on the side where the badge sits. The badge is 76 wide, so an indent of 100
  // leaves 24 between them.
  const Place beside = mirrored ? Place::Fill({.right = kIndent}) : Place::Fill({.left = kIndent});
  Label(line, "Text", beside, Tr(textKey), kInk, 46).align = mirrored ? Align::Right : Align::Left;
}

TutorialGUI& TutorialScreen(Object& screen) {
  Object& card = *kits::NewDialog(screen, "Dialog", Tr("SKID_TUTORIAL"), 1260, GameTheme()).card;
  Picture(card, "Diagram", Place::At(anchor::kTop, {0, -364}, {708, 500}), "skidlane/tutorial");
  TutorialStep(card, 1, "SKID_STEP_HOLD");
  TutorialStep(card, 2, "SKID_STEP_SWING");
  TutorialStep(card, 3, "SKID_STEP_RELEASE");
  return BreakButtons<TutorialGUI>(screen, card);
}

// Returns the count alone, since the icon and the caption stay as they are built. The count reads
// 0 until a behaviour writes to it.
Text& Tally(Object& row, Vec2 side, std::string_view art, Color tint, std::string caption) {
  Object& tile =
      NewImage(row, "Tally", Place::Against(side, {0, 40}, {336, 170}), {.color = kPaper, .cornerRadius = 44}).Owner();
  Picture(tile, "Icon", Place::At(anchor::kLeft, {76, 0}, {96, 96}), art, tint);
  Label(tile, "Caption", Place::Against(anchor::kTopRight, {-20, -20}, {180, 50}), std::move(caption), kMuted,
        kSmallText);
  return Title(tile, "Count", Place::Against(anchor::kBottomRight, {-20, 14}, {180, 90}), "0");
}

kits::GameOverCard ResultCard(Object& screen) {
  const kits::GameOverCard card = kits::NewGameOverCard(screen, GameTheme(), {.home = false, .extraHeight = 100});
  // The card's own best score is hidden because the tally on the left shows it.
  card.best->Owner().SetActive(false);

  // The behaviour goes on the screen and not on the card, which is where GameOverScreen looks for
  // it.
  GameOverGUI& gui = screen.Add<GameOverGUI>();
  gui.scoreText = card.score;
  gui.highScoreText = Tally(*card.extra, anchor::kLeft, icon::kCrown, kStop, Tr("BEST"));
  gui.diamondText = Tally(*card.extra, anchor::kRight, icon::kGoldStar, kWhite, Tr("SKID_STARS"));
  return card;
}

GameOverGUI& GameOverScreen(Object& screen) {
  const kits::GameOverCard card = ResultCard(screen);
  // ResultCard has just added this, so the lookup finds it. Calling it before ResultCard would
  // leave nothing to dereference.
  GameOverGUI& gui = *screen.Get<GameOverGUI>();
  card.playAgain->clicked.Add(gui, &GameOverGUI::OnPlayButtonClick);
  return gui;
}

// This screen carries two behaviours: the GameOverGUI from ResultCard, which holds the score
// texts, and OneMoreChanceGUI, which answers the card's main button.
OneMoreChanceGUI& OneMoreChanceScreen(Object& screen, ScoreHandler& scores) {
  const kits::GameOverCard card = ResultCard(screen);
  OneMoreChanceGUI& gui = screen.Add<OneMoreChanceGUI>();
  card.playAgain->clicked.Add(gui, &OneMoreChanceGUI::OnGameOverButtonClick);
  // The badge lights up when the high-score event fires. Nothing here puts it out again, as the
  // next run builds a new card.
  scores.OnScoredHighscore.Add(gui, [badge = card.newBest] { badge->SetActive(true); });
  return gui;
}

}  // namespace

void BuildScreens(ScoreHandler& scores) {
  Object& canvas = NewCanvas("Screens").Owner();
  UIController& ui = canvas.Add<UIController>();
  GUIManager& screens = canvas.Add<GUIManager>();
  Object& mainMenu = NewBox(canvas, "MainMenu", Place::Fill());
  screens.shopGUI = ShopScreen(HiddenScreen(canvas, "ShopScreen"));
  screens.inGameGUI = InGameScreen(HiddenScreen(canvas, "InGame"), ui);
  screens.pauseGUI = PauseScreen(HiddenScreen(canvas, "PauseScreen"));
  screens.tutorialGUI = TutorialScreen(HiddenScreen(canvas, "Tutorial"));
  // The menu takes the tutorial's behaviour, so the tutorial has to be built first. The menu's box
  // was made earlier and so keeps its place ahead of the other screens in the canvas.
  screens.mainMenuGUI = MainMenuScreen(mainMenu, *screens.tutorialGUI);
  screens.gameOverGUI = GameOverScreen(HiddenScreen(canvas, "GameOver"));
  screens.oneMoreChanceGUI = OneMoreChanceScreen(HiddenScreen(canvas, "OneMoreChance"), scores);

  hub::NewRevivePanel().clicked.Add(ui, &UIController::CancelRevive);
  hub::NewChallengePanel({{"Score", tuning::kFirstScoreTarget}, {"Perfect", tuning::kFirstPerfectTarget}});
}

}  // namespace SkidLane
