/*
 * Builds the interface of the game scene on one canvas and connects it to a single UIManager. Each
 * builder adds its part below the screen, stores handles to it in the manager's fields and wires
 * the buttons to the manager's methods. Screens runs the builders, and their order matters where
 * one needs a field that another has set. Text that follows the score asks for it through small
 * functions instead of being set here.
 */
#include "games/grandtumble/layout/screens.h"

#include "engine/ui/canvas.h"
#include "games/grandtumble/layout/gift.h"
#include "games/grandtumble/layout/style.h"
#include "games/grandtumble/layout/tuning.h"
#include "games/grandtumble/managers/score_manager.h"
#include "hub/core/language/tr.h"
#include "hub/core/layout/game_pieces.h"
#include "kits/controls/controls.h"
#include "kits/controls/yield_to.h"

namespace GrandTumble::layout {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

using Score = ScoreManager_GrandTumble;

constexpr float kTitleBelow = 130;
constexpr float kPromptAbove = 130;  // these two from the middle of the screen
constexpr float kHintAbove = 20;
constexpr float kButtonRowRise = 176;
constexpr Vec2 kShopButtonSize{412, kIconButtonSize.y};
// The shop button reaches 206 to each side, which leaves 102 from its edge to the middle of a side
// button.
constexpr float kSideButtonReach = 308;
constexpr float kSettingsHeight = 710;
constexpr Vec2 kSwitchSize{180, 192};
// With switches 180 wide, each starts 35 from the middle of the card, so 70 lie between them.
constexpr float kSwitchReach = 125;
constexpr float kSwitchTop = 130;
constexpr float kExtraHeight = 180;

void Header(Object& screen, UIManager& ui) {
  Object& header = PlayArea(screen);
  ui.header = header;
  ui.coinText = kits::CoinCounter(header);
  // The best score borrows the coin counter with a crown for its picture.
  ui.bestScore = kits::CoinCounter(header, anchor::kTopLeft, icon::kCrown);
  // Relies on how CoinCounter is built: the text's parent is the whole counter, and its picture is
  // a child named "Coin", whatever icon it shows. The new name tells this counter from the real
  // coin counter.
  Object& best = *ui.bestScore->Owner().Parent();
  best.name = "Best";
  best.FindChild("Coin")->Get<Image>()->color = kGold;
}

void StartScreen(Object& screen, UIManager& ui) {
  const Theme theme = GameTheme();
  // Covers the whole screen, so a tap anywhere that no other control takes will start the game.
  Button& start = NewBox(screen, "Start", Place::Fill()).Add<Button>();
  // Wire returns the button's object, so the manager gets something it can show and hide together
  // with the prompts inside it.
  ui.tapToStart = Wire(start, ui, &UIManager::StartGame);
  // Stretches from the middle of the left side to the top right corner. Its lower edge is the
  // middle of the screen, from which the prompts' heights are counted.
  Object& upperHalf = NewBox(start.Owner(), "Prompts", {.anchorMin = anchor::kLeft, .anchorMax = anchor::kTopRight});
  kits::TapPrompt(upperHalf, Tr("TAP_TO_PLAY"), theme, kPromptAbove);
  kits::HowToPlay(upperHalf, Tr("GRANDTUMBLE_HOW"), kHintAbove);

  Object& area = PlayArea(screen);
  ui.title = kits::GameTitle(area, Tr("GRANDTUMBLE"), theme, kTitleBelow);
  Object& buttons = NewBox(area, "MainButtons", Place::BottomBar(kIconButtonSize.y, kButtonRowRise));
  ui.mainButtons = buttons;
  EaseIn(buttons);
  // The three buttons differ just in these arguments. The handler is a pointer to a method of the
  // manager, which Wire ties to this one.
  const auto add = [&](const char* name, Vec2 size, float x, const Face& face, void (UIManager::*handler)()) {
    Wire(ToyButton(buttons, name, Place::Centered(size, {x, 0}), face, theme), ui, handler);
  };
  // An empty caption leaves the icon alone on the button.
  add("Settings", kIconButtonSize, -kSideButtonReach, {"", icon::kSettings, kCardTone}, &UIManager::ShowSettingsUI);
  add("Shop", kShopButtonSize, 0, {Tr("SHOP"), icon::kShop, kCardTone}, &UIManager::ShowCharacterSelectionScene);
  add("Challenges", kIconButtonSize, kSideButtonReach, {"", icon::kTrophy, kCardTone}, &UIManager::ChallengeButton);
}

void ScoreDisplay(Object& area, UIManager& ui) {
  const Place place = Place::At(anchor::kTop, {0, -90}, {440, 210});
  ui.score = Outlined(Title(area, "Score", place, "0", kWhite, 200), kBrand.text);
  Object& score = ui.score->Owner();
  // A short pop for a new score: the number jumps to 1.12 of its size and settles back within 0.14
  // seconds.
  score.Add<Animator>().Add(Clip("NewScore").Scale(score, {{0, 1.12f}, {0.14f, 1, Ease::OutQuad}}));
}

void InvincibilityTimer(Object& area, UIManager& ui) {
  const Place place = Place::At(anchor::kTop, {0, -260}, {520, 84});
  Object& pill = Pill(area, "Invincibility", place, kInk.WithAlpha(0.72f)).Owner();
  Picture(pill, "Star", Place::Against(anchor::kLeft, {18, 0}, {60, 60}), icon::kStar, kLilac);
  // The star covers 18 to 78 from the left, so an inset of 92 leaves 14 between it and the bar.
  // With 28 on the right, 400 of the pill's 520 remain for the time.
  ui.invicibleTimeImg = ProgressBar(pill, "Time", Place::Fill({92, 24, 28, 24}), kLilac, kWhite.WithAlpha(0.2f));
  EaseIn(pill);
  ui.invicibleUI = pill;
}

void CleanerNotice(Object& area, UIManager& ui) {
  const Place place = Place::At(anchor::kTop, {0, -400}, {620, 130});
  Object& notice = Ribbon(area, "Clean", place, Tr("GRANDTUMBLE_CLEAN"), {kAzure, kInk});
  EaseIn(notice, 0.5f);
  // Starts hidden, and the manager gets the handle to bring it up.
  notice.SetActive(false);
  ui.clean = notice;
}

void GameOverScreen(Object& screen, UIManager& ui) {
  const Theme theme = GameTheme();
  // The card comes without a home button and with extra height, which makes room for the two
  // buttons placed in card.extra below.
  const kits::GameOverCard card = kits::NewGameOverCard(screen, theme, {.home = false, .extraHeight = kExtraHeight});
  // The score is read anew whenever the text is refreshed, so the card need not be told when a run
  // ends.
  kits::Follow(*card.score, [] { return std::to_string(Score::Instance->Score()); });
  kits::Follow(*card.best, [] { return Tr("BEST_N", Score::Instance->HighScore()); });
  Wire(*card.playAgain, ui, &UIManager::RestartGame);

  const Place left = Place::Against(anchor::kBottomLeft, {0, -40}, {168, kIconButtonSize.y});
  Wire(ToyButton(*card.extra, "Shop", left, {.icon = icon::kShop}, theme), ui, &UIManager::ShowCharacterSelectionScene);
  const Place right = Place::Against(anchor::kBottomRight, {0, -40}, {504, kIconButtonSize.y});
  // Takes its reward from tuning and is not wired to the manager here, unlike the other buttons of
  // the card.
  hub::NewRewardButton(*card.extra, right, tuning::kVideoCoins);
  ui.menuButtons = card.root;
  ui.newBestScore = card.newBest;
}

// Two buttons in one place, of which the manager shows one.
std::pair<Handle<Object>, Handle<Object>> Switch(Object& card, const kits::SwitchFace& face, float x, UIManager& ui,
                                                 void (UIManager::*toggle)()) {
  // The caption starts where the button ends: 130 + 192 = 322 below the top of the card. It is 70
  // high and so ends at 392 of the card's 710.
  const Place under = Place::Against(anchor::kTop, {x, -kSwitchTop - kSwitchSize.y}, {230, 70});
  Label(card, "Caption", under, Tr(face.captionKey), kMuted, kSmallText);
  const Place place = Place::Against(anchor::kTop, {x, -kSwitchTop}, kSwitchSize);
  // Both faces lie in the same place and call the same toggle, so a press flips the setting
  // whichever of them is showing. The one for "on" wears the brand colour.
  Button& on = ToyButton(card, std::string(face.name) + "On", place, {"", face.onIcon, kBrand}, GameTheme());
  Button& off = ToyButton(card, std::string(face.name) + "Off", place, {.icon = face.offIcon}, GameTheme());
  // On comes first and off second. SettingsScreen unpacks the pair in that order, and swapping
  // them would show the wrong face.
  return {Wire(on, ui, toggle), Wire(off, ui, toggle)};
}

void SettingsScreen(Object& screen, UIManager& ui) {
  const kits::Dialog dialog = kits::NewDialog(screen, "SettingsDialog", Tr("SETTINGS"), kSettingsHeight, GameTheme());
  Object& card = *dialog.card;
  std::tie(ui.soundOnBtn, ui.soundOffBtn) =
      Switch(card, kits::kSoundSwitch, -kSwitchReach, ui, &UIManager::ToggleSound);
  std::tie(ui.musicOnBtn, ui.musicOffBtn) = Switch(card, kits::kMusicSwitch, kSwitchReach, ui, &UIManager::ToggleMusic);
  Wire(*kits::NewButtonRow(card, {"Close", {Tr("CLOSE")}}, {}, GameTheme()).main, ui, &UIManager::HideSettingsUI);
  ui.settingsUI = dialog.root;
}

}  // namespace

UIManager& Screens() {
  Object& screen = NewCanvas("Screens").Owner();
  // Sits on the canvas's own object and has to exist first, since the builders write into its
  // fields.
  UIManager& ui = screen.Add<UIManager>();
  StartScreen(screen, ui);

  // The score, the timer and the notice share one area so that they can give way together when the
  // game is over.
  Object& display = PlayArea(screen);
  ScoreDisplay(display, ui);
  InvincibilityTimer(display, ui);
  CleanerNotice(display, ui);
  GameOverScreen(screen, ui);
  // The card has the score on it.
  display.Add<Group>();
  // Needs menuButtons, so GameOverScreen must have run before this line.
  display.Add<kits::YieldTo>(ui.menuButtons);

  // From here on the parts are outside `display`, so they do not give way with it.
  Header(screen, ui);
  GiftButton(PlayArea(screen), ui);
  SettingsScreen(screen, ui);
  GiftPanel(screen, ui);
  return ui;
}

}  // namespace GrandTumble::layout
