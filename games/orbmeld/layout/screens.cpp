/*
 * Builds the game's canvases and wires their buttons to one UI manager. That manager is created
 * first, and each builder then stores handles to its panels in it while attaching the click
 * actions. Changing values arrive in two ways: closures that ask the score manager, and display
 * components that hold the shooter. The order of the steps matters, because click sounds reach
 * only buttons that already exist and the score's yielding needs the game-over card's handle.
 */
#include "games/orbmeld/layout/screens.h"

#include "games/orbmeld/feedback/self_destruction.h"
#include "games/orbmeld/layout/effects.h"
#include "games/orbmeld/layout/shop_screen.h"
#include "games/orbmeld/layout/style.h"
#include "games/orbmeld/layout/table.h"
#include "games/orbmeld/layout/tuning.h"
#include "games/orbmeld/screens/ammo_displays.h"
#include "games/orbmeld/screens/pausing.h"
#include "hub/core/layout/game_pieces.h"
#include "kits/controls/controls.h"
#include "kits/controls/yield_to.h"

namespace orbmeld::layout {

using namespace engine;
using namespace hub::look;
using Gearkit::ScoreManager_OM;
using Gearkit::SoundManager_OM;
using hub::Tr;

namespace {

// Above the shop's canvas, which has order 10.
constexpr int kPauseCanvasOrder = 20;

constexpr float kBestPillDrop = 108;
constexpr Vec2 kScoreSize{440, 210};
constexpr float kScoreText = 200;
constexpr Vec2 kStartSize{984, 1504};  // the same on every screen, as the table is
constexpr float kTitleDrop = 290;
constexpr float kStartRowDrop = 416;
constexpr float kHintRise = 465;

// These lie on the felt, which keeps to the middle of the screen, clear of the toast. The counter's "x" has a fixed
// small size, so the whole text is enlarged.
constexpr Vec2 kCounterPlace{290, -505};
constexpr Vec2 kCounterSize{130, 60};
constexpr float kCounterText = 46;
// Turns the 46-unit text into 92 and its 130 by 60 box into 260 by 120.
constexpr float kCounterScale = 2;
constexpr Vec2 kAddedPlace{-290, -505};
constexpr Vec2 kWarningPlace{0, -370};
constexpr Vec2 kLineSize{820, 110};
constexpr float kWarningText = 68;
constexpr float kAddedText = 96;

constexpr float kSettingsHeight = 704;
constexpr Vec2 kSwitchSize{180, 192};
// The x is mirrored for the left switch. With a width of 180, the right one spans 35 to 215 and
// the left one -215 to -35, and their 230-wide captions still keep 20 between them.
constexpr Vec2 kSwitchPlace{125, -130};
constexpr Vec2 kSwitchCaptionSize{230, 70};
constexpr float kExtraHeight = 190;
constexpr Vec2 kExtraShopSize{168, 152};
constexpr Vec2 kExtraRewardSize{504, 152};

using Action = void (UIManager_OM::*)();

Object& IconButton(Object& parent, std::string name, const Place& place, std::string_view art, UIManager_OM& ui,
                   Action action) {
  Button& button = ToyButton(parent, std::move(name), place, {.icon = art}, GameTheme());
  button.clicked.Add(ui, action);
  return button.Owner();
}

// The text starts empty; whoever receives it has to fill it.
Text& OverTable(Object& parent, std::string name, const Place& place, Color color, float size) {
  return Outlined(Title(parent, std::move(name), place, "", color, size), kNight);
}

Text& Score(Object& area) {
  // The offset of half the height, 105 of 210, puts the text's upper edge at the top of the area.
  Text& score =
      OverTable(area, "Score", Place::At(anchor::kTop, {0, -kScoreSize.y / 2}, kScoreSize), kWhite, kScoreText);
  // The clip jumps to a larger, golden score and settles back. Its last keys, scale 1 and white,
  // match the text as built, so playing it leaves no trace.
  score.Owner().Add<Animator>().Add(Clip("NewScore")
                                        .Scale(score.Owner(), {{0, 1.25f}, {0.25f, 1, Ease::OutQuad}})
                                        .Tint(score, {{0, kGold}, {0.4f, kWhite}}));
  return score;
}

void Header(Object& area, UIManager_OM& ui) {
  ui.header = NewBox(area, "Header", Place::Fill());
  ui.coinText = kits::CoinCounter(*ui.header);
  // The best score reuses the coin counter with a crown, which is why its icon is still found
  // below under the name "Coin".
  ui.bestScore = kits::CoinCounter(*ui.header, anchor::kTopRight, icon::kCrown);
  Brighten(*ui.coinText);
  Brighten(*ui.bestScore);

  // The text's parent is the pill itself, so moving and renaming it takes the icon and the number
  // along.
  Object& best = *ui.bestScore->Owner().Parent();
  best.name = "Best";
  best.Get<Box>()->offset.y = -kBestPillDrop;
  best.FindChild("Coin")->Get<Image>()->color = kGold;
}

void StartScreen(Object& area, UIManager_OM& ui, BallSetManager_OM& sets) {
  ui.title = NewBox(area, "StartTitle", Place::Centered(kStartSize));
  kits::GameTitle(*ui.title, Tr("ORBMELD"), GameTheme(), kTitleDrop);
  kits::HowToPlay(*ui.title, Tr("ORBMELD_HOW"), kHintRise);
  Showpiece(*ui.title, sets);

  // The shop and the settings come and go with the play button.
  ui.playBtn = NewBox(area, "StartButtons", Place::Fill());
  const Place middle = Place::Centered(kMainButtonSize, {0, -kStartRowDrop});
  ToyButton(*ui.playBtn, "Play", middle, {Tr("PLAY"), icon::kPlay}, GameTheme())
      .clicked.Add(ui, &UIManager_OM::StartGame);
  IconButton(*ui.playBtn, "Settings", Place::Against(anchor::kTopLeft, {0, 0}, kIconButtonSize), icon::kSettings, ui,
             &UIManager_OM::ShowSettingsUI);

  // Places a button to the left (-1) or right (1) of the play button with kGap between their
  // edges. If the widths were 400 and 120 and the gap 20, the centres would be 280 apart: the play
  // button would end at 200 and its neighbour begin at 220.
  const auto beside = [&middle](float side) {
    const Vec2 size{kIconButtonSize.x + kGap / 2, kMainButtonSize.y};
    return Place::Centered(size, middle.offset + Vec2(side * ((middle.size.x + size.x) / 2 + kGap), 0));
  };
  IconButton(*ui.playBtn, "OpenShop", beside(-1), icon::kShop, ui, &UIManager_OM::ShowCharacterSelectionScene);
  // Its parent is the area and not the play button's box, so it does not vanish with that box; the
  // manager has a separate handle for it.
  ui.challengeBtn = IconButton(area, "Challenges", beside(1), icon::kMedal, ui, &UIManager_OM::ChallengeButton);
}

void AmmoCounters(Object& canvas, BallShooter_OM& shooter) {
  // The display components live on an object of their own, so a text can be switched off without
  // switching off the component that governs it.
  Object& counters = NewObject("AmmoCounters");

  RemainedBallsDisplay_OM& remained = counters.Add<RemainedBallsDisplay_OM>();
  remained.ballShooter = shooter;
  remained.boardStateHandler = shooter.Get<BoardStateHandler_OM>();
  remained.remainedBallsText =
      OverTable(canvas, "BallsLeft", Place::Centered(kCounterSize, kCounterPlace), kWhite, kCounterText);
  remained.remainedBallsText->Owner().SetLocalScale(kCounterScale);

  AddedMoreBallsDisplay_OM& added = counters.Add<AddedMoreBallsDisplay_OM>();
  added.ballShooter = shooter;
  added.addedMoreBallsText =
      OverTable(canvas, "BallsAdded", Place::Centered(kLineSize, kAddedPlace), kMint, kAddedText);
  Object& plus = added.addedMoreBallsText->Owner();
  plus.SetActive(false);
  // The text hides instead of destroying itself, so the same object can be shown again at the next
  // refill.
  plus.Add<SelfDestruction_OM>(SelfDestruction_OM::DestructionType::Hide, tuning::kAddedBallsSeconds);
  EaseIn(plus, 0.3f);

  RunningOutOfBallsWarning_OM& warning = counters.Add<RunningOutOfBallsWarning_OM>();
  warning.ballShooter = shooter;
  warning.warningDisplayText =
      OverTable(canvas, "Warning", Place::Centered(kLineSize, kWarningPlace), kGold, kWarningText);
  warning.warningDisplayText->Owner().SetActive(false);
  kits::Breathe(warning.warningDisplayText->Owner());
}

// The two faces of a switch, one on top of the other.
std::pair<Handle<Object>, Handle<Object>> Switch(Object& card, float side, const kits::SwitchFace& face,
                                                 UIManager_OM& ui, Action toggle) {
  const Theme theme = GameTheme();
  const Vec2 offset{side * kSwitchPlace.x, kSwitchPlace.y};
  const Place place = Place::Against(anchor::kTop, offset, kSwitchSize);
  Label(card, "Caption", Place::Against(anchor::kTop, offset - Vec2(0, kSwitchSize.y), kSwitchCaptionSize),
        Tr(face.captionKey), theme.muted, kSmallText);

  // Both faces have the same place and the same action, so whichever one is showing flips the
  // setting. Only the On face takes the brand colour.
  Object& on = IconButton(card, fmt::format("{}On", face.name), place, face.onIcon, ui, toggle);
  Object& off = IconButton(card, fmt::format("{}Off", face.name), place, face.offIcon, ui, toggle);
  KeyOf(*on.Get<Button>()).SetTone(theme.brand);
  return {on, off};
}

void SettingsPanel(Object& canvas, UIManager_OM& ui) {
  const kits::Dialog dialog = kits::NewDialog(canvas, "SettingsDialog", Tr("SETTINGS"), kSettingsHeight, GameTheme());
  Object& card = *dialog.card;
  ui.settingsUI = dialog.root;
  // The pair comes back as on, then off; the handles must be tied in that order.
  std::tie(ui.soundOnBtn, ui.soundOffBtn) = Switch(card, -1, kits::kSoundSwitch, ui, &UIManager_OM::ToggleSound);
  std::tie(ui.musicOnBtn, ui.musicOffBtn) = Switch(card, 1, kits::kMusicSwitch, ui, &UIManager_OM::ToggleMusic);
  kits::NewButtonRow(card, {"Close", {Tr("CLOSE")}}, {}, GameTheme())
      .main->clicked.Add(ui, &UIManager_OM::HideSettingsUI);
}

// Returns the room beside its shop button.
Object& GameOverScreen(Object& canvas, UIManager_OM& ui) {
  const kits::GameOverCard over = kits::NewGameOverCard(canvas, GameTheme(), {.extraHeight = kExtraHeight});
  // This handle holds the root of the whole card, not a button. The score later yields to it.
  ui.restartBtn = over.root;
  ui.newBestScore = over.newBest;
  // The closures ask the score manager each time they run, so the card does not keep the values
  // from when it was built.
  kits::Follow(*over.score, [] { return std::to_string(ScoreManager_OM::Instance->Score()); });
  kits::Follow(*over.best, [] { return Tr("BEST_N", ScoreManager_OM::Instance->HighScore()); });

  over.playAgain->clicked.Add(ui, &UIManager_OM::RestartGame);
  over.home->clicked.Add(ui, &UIManager_OM::ExitToMenu);
  IconButton(*over.extra, "OpenShop", Place::Against(anchor::kBottomLeft, {0, -kGap}, kExtraShopSize), icon::kShop, ui,
             &UIManager_OM::ShowCharacterSelectionScene);
  // Left empty here, because the hub's button may only go in once the click sounds have been given
  // out.
  return NewBox(*over.extra, "Reward", Place::Against(anchor::kBottomRight, {0, -kGap}, kExtraRewardSize));
}

void PauseScreen(Object& area, UIManager_OM& ui) {
  Object& canvas = NewCanvas("PauseCanvas", kPauseCanvasOrder).Owner();
  const kits::PauseOptions options{.restart = true,
                                   .settings = {{kits::kSoundSwitch, [] { return !SoundManager_OM::IsMuted(); }},
                                                {kits::kMusicSwitch, [] { return !SoundManager_OM::IsMusicOff(); }}}};
  const kits::PauseDialog dialog = kits::NewPauseDialog(canvas, options, GameTheme());
  dialog.root->SetActive(false);

  TimeScalePause_OM& clock = canvas.Add<TimeScalePause_OM>();
  GamePauseMenu_OM& menu = canvas.Add<GamePauseMenu_OM>();
  menu.pausePanel = dialog.root;
  // Sends the same flag to the clock and to the menu, so that time and the panel change together:
  // true on pausing, false on leaving the dialog.
  const auto bind = [&](Button& button, bool pauseFlag) {
    button.clicked.Add(clock, std::bind_front(&TimeScalePause_OM::ToggleTimeScale, &clock, pauseFlag));
    button.clicked.Add(menu, std::bind_front(&GamePauseMenu_OM::TogglePanel, &menu, pauseFlag));
  };

  Button& pause = ToyButton(area, "Pause", Place::Against(anchor::kTopLeft, {0, 0}, kIconButtonSize),
                            {.icon = icon::kPause}, GameTheme());
  ui.pauseButton = pause.Owner();
  bind(pause, true);
  bind(*dialog.resume, false);
  // Restarting also has to release the clock and close the panel, or the new round would begin
  // behind the pause dialog.
  bind(*dialog.restart, false);
  dialog.restart->clicked.Add(ui, &UIManager_OM::RestartGame);
  dialog.home->clicked.Add(ui, &UIManager_OM::ExitToMenu);
  // The switches follow the order of the settings in the options above, sound first and music
  // last. Reordering those would swap the two actions.
  dialog.switches.front()->clicked.Add(ui, &UIManager_OM::ToggleSound);
  dialog.switches.back()->clicked.Add(ui, &UIManager_OM::ToggleMusic);
  // Covers only the dialog. The pause button lies on the main canvas and gets its sound when
  // Screens handles that one.
  GiveClicks(canvas, ui);
}

}  // namespace

// Expects the text's direct parent to be the pill that carries the image.
void Brighten(Text& counter) { counter.Owner().Parent()->Get<Image>()->color = kViolet.Darker(0.3f); }

// Searches switched-off objects too, since panels such as the pause dialog are already hidden when
// this runs. Each call adds another listener, so running it twice over the same button would play
// the sound twice.
void GiveClicks(Object& root, UIManager_OM& ui) {
  for (const auto& button : root.GetAllInChildren<Button>(Search::All)) {
    button->pressed.Add(ui, &UIManager_OM::ButtonClickSound);
  }
}

UIManager_OM& Screens(BallShooter_OM& shooter) {
  UIManager_OM& ui = NewObject("UIManager").Add<UIManager_OM>();
  Object& canvas = NewCanvas("MainCanvas").Owner();
  ui.mainCanvas = canvas;
  ui.ballsSpawner = shooter.Get<BallsSpawner_OM>();
  ui.shootCircle = ShootCircle(shooter);
  ui.characterSelectionUI = ShopScreen(ui, *shooter.ballSetManager);

  // Floating points become children of this box, which is created before the rest of the canvas's
  // content.
  CelebrateScoring(NewBox(canvas, "Points", Place::Fill()));
  AmmoCounters(canvas, shooter);
  Object& area = PlayArea(canvas);
  ui.score = Score(area);
  StartScreen(area, ui, *shooter.ballSetManager);
  PauseScreen(area, ui);
  Object& rewardRoom = GameOverScreen(canvas, ui);
  // The card has the score on it.
  ui.score->Owner().Add<Group>();
  // Has to follow GameOverScreen, which sets the handle used here.
  ui.score->Owner().Add<kits::YieldTo>(ui.restartBtn);
  // The header gets a second play area, which puts it after the game-over card and before the
  // settings dialog among the canvas's children.
  Header(PlayArea(canvas), ui);
  SettingsPanel(canvas, ui);
  GiveClicks(canvas, ui);

  // The hub's button has a click of its own.
  hub::NewRewardButton(rewardRoom, Place::Fill(), tuning::kVideoCoins);
  return ui;
}

}  // namespace orbmeld::layout
