/*
 * Builds the menu stack and, for each screen, a hidden canvas with its widgets. Each builder lays
 * out one screen and stores handles to its texts, images and buttons in the fields of the matching
 * menu class, which fills them in and reacts to them later. The tweens are registered with the
 * MenuAnimation of the screen's canvas, which plays them as the menu is shown and hidden. Menus
 * runs the builders from the lowest canvas to the highest and adds the click sound last, once the
 * buttons exist.
 */
#include "games/spiralorchard/layout/screens.h"

#include "engine/ui/press_guard.h"
#include "games/spiralorchard/menus/menus.h"
#include "games/spiralorchard/menus/ping_pong.h"
#include "games/spiralorchard/run/score_handler.h"
#include "games/spiralorchard/run/stage.h"
#include "games/spiralorchard/tower/rings.h"
#include "hub/core/language/tr.h"
#include "hub/look/look.h"
#include "kits/controls/controls.h"
#include "kits/menus/menu_motions.h"

namespace spiralorchard {

using namespace engine;

using namespace hub::look;
using hub::Tr;

namespace {

constexpr Color kPlum = Color::Hex(0x5A1030);
constexpr Tone kBrand{Color::Hex(0xF7B6C8), kPlum};

constexpr Vec2 kBarSize{560, 48};
constexpr Vec2 kStageBadgeSize{132, 104};
constexpr float kBarBelow = 52;
constexpr float kScoreBelow = 96;
constexpr Vec2 kPointsOffset{230, 90};

constexpr float kTitleBelow = 248;
constexpr Vec2 kBestSize{330, 110};
constexpr float kHintAbove = 190;
constexpr Vec2 kSwipeTrack{440, 22};
constexpr float kSwipeAbove = 470;
constexpr float kHandSize = 150;
constexpr float kSwipeSeconds = 0.9f;

// The disc is centred 14 in from the key's top right corner. With a radius of 32 it juts out 18
// past both edges, like a badge.
constexpr Place kTickPlace{anchor::kTopRight, anchor::kTopRight, anchor::kCenter, {-14, -14}, {64, 64}};
constexpr float kEndCardHeight = 780;
constexpr Vec2 kBestCrownOffset{-110, 0};
constexpr float kResultDelay = 0.35f;  // long enough to see how it ended

// Every press plays the sound controller's own click.
Theme GameTheme() {
  return {.brand = kBrand, .overWorldEdge = kPlum, .scrim = kPlum.WithAlpha(0.55f), .click = {.sound = ""}};
}

// Floats each ring's points up beside the ball.
class PointsPopup : public Component {
  void OnWake() override {
    Subscribe(GroundSet::OnPieceDestroyed, [this](int points) {
      // The ball's own position is not read. The box fills the canvas and the camera follows the
      // ball, so a fixed offset from the middle of the screen is enough.
      kits::FloatText(Owner(), Get<Box>()->ScreenRect().Center() + kPointsOffset, fmt::format("+{}", points));
    });
  }
};

// A hidden canvas, over those made before it.
template <class Screen>
Screen& NewMenu(MenuManager& stack, MenuType type) {
  // The number of menus so far serves as the sorting order: the gameplay canvas gets 0, the title
  // 1 and the game over card 6. The order of the calls in Menus therefore decides which screen
  // covers which.
  Canvas& canvas = NewCanvas(stack.Owner(), std::string(NameOf(type)), static_cast<int>(stack._menus.size()));
  canvas.SetEnabled(false);
  // Added before the screen, because Menu::OnWake looks up the canvas and this animation on the
  // same object.
  canvas.Owner().Add<MenuAnimation>();

  Screen& menu = canvas.Owner().Add<Screen>();
  // Set before the builder runs, since Animate asks for the type.
  menu._type = type;
  stack._menus.emplace_back(menu);
  return menu;
}

void Animate(Menu& menu, Object& element, const kits::Motion& motion) {
  kits::TweenUI& tween = element.Add<kits::TweenUI>();
  // The back key sets the time scale to 0 before it opens the pause menu, so a tween on scaled
  // time would never move there.
  tween._ignoreTimeScale = menu.Type() == MenuType::Pause;
  tween.locksButton = false;
  kits::Animate(*menu.Get<MenuAnimation>(), tween, motion);
}

// The backdrop fades while the card pops, both after the same delay. For the fade only the way in
// is delayed, so closing starts at once.
void AnimateDialog(Menu& menu, const kits::Dialog& dialog, float delay = 0) {
  kits::Motion fading = kits::Fading();
  fading.in._delay = delay;
  Animate(menu, *dialog.root, fading);
  Animate(menu, *dialog.card, kits::Popping(delay));
}

Text& StageBadge(Object& area, float side, Tone tone) {
  // A side of -1 is left and 1 is right. The offset is 560 / 2 + 50 = 330 from the middle, 50 past
  // the end of the bar.
  const Place place = Place::At(anchor::kTop, {side * (kBarSize.x / 2 + 50), -kBarBelow}, kStageBadgeSize);
  // Relies on the ribbon having a child called "Label" with a text. GameplayMenu::SetEnable writes
  // the stage number into it.
  return *Ribbon(area, "Stage", place, "", tone).FindChild("Label")->Get<Text>();
}

void GameplayScreen(GameplayMenu& menu) {
  Object& area = PlayArea(menu.Owner());
  Animate(menu, area, kits::Fading());
  menu._fillImage = ProgressBar(area, "Progress", Place::At(anchor::kTop, {0, -kBarBelow}, kBarSize), kGold, kPlum);
  menu._currentStageText = StageBadge(area, -1, kGoldTone);
  menu._nextStageText = StageBadge(area, 1, {kPlum, kWhite});
  menu._scoreText = kits::BigScore(NewBox(area, "UnderBar", Place::Fill({.top = kScoreBelow})), GameTheme());
  // Placed on the canvas and not in the area, so that its centre is the centre of the whole screen
  // and the area's fade does not touch it.
  NewBox(menu.Owner(), "Points", Place::Fill()).Add<PointsPopup>();
}

void SwipeHint(Object& area) {
  Object& track =
      Pill(area, "Swipe", Place::At(anchor::kBottom, {0, kSwipeAbove}, kSwipeTrack), kWhite.WithAlpha(0.85f)).Owner();
  // Anchored to the left end of the track and lowered by a third of its size, so that the
  // fingertip rather than the palm lies on the track.
  Object& hand = NewBox(track, "Hand", Place::At(anchor::kLeft, {0, -kHandSize / 3}, Vec2(kHandSize)));
  Picture(hand, "Edge", Place::Fill(), icon::kHandEdge, kPlum);
  Picture(hand, "Icon", Place::Fill(), icon::kHand);

  HandPingPong& motion = hand.Add<HandPingPong>();
  // The travel equals the width of the track, 440, so the hand goes from one end to the other.
  // Change the track and the motion follows.
  motion._to = {kSwipeTrack.x, 0};
  motion._duration = kSwipeSeconds;
}

Text& BestPill(Object& area) {
  Object& pill = Pill(area, "Best", Place::Against(anchor::kBottomRight, {0, 22}, kBestSize), kPlum).Owner();
  Picture(pill, "Crown", Place::Against(anchor::kLeft, {kGap, 0}, Vec2(70)), icon::kCrown, kGold);
  // The left margin of 116 keeps the number clear of the crown, which is 70 wide.
  // MainMenu::SetEnable fills in the text.
  return Title(pill, "Score", Place::Fill({.left = 116, .right = kGap}), "", kWhite, 64);
}

void MainScreen(MainMenu& menu) {
  Object& area = PlayArea(menu.Owner());
  Animate(menu, area, kits::Fading());
  kits::GameTitle(area, Tr("SPIRALORCHARD"), GameTheme(), kTitleBelow).size = 130;
  SwipeHint(area);
  kits::HowToPlay(area, Tr("SPIRALORCHARD_HOW"), kHintAbove);
  menu._scoreText = BestPill(area);

  const Place corner = Place::Against(anchor::kBottomLeft, {0, 0}, kIconButtonSize);
  menu._settingButton = ToyButton(area, "Settings", corner, {.icon = icon::kSettings, .tone = kCardTone}, GameTheme());
  KeyOf(*menu._settingButton).palesWhenLocked = false;
}

Image& Tick(Button& button) {
  // A child of the key's top, so that the disc goes wherever the top goes.
  Object& disc = Pill(KeyOf(button).top->Owner(), "Tick", kTickPlace, kPlum).Owner();
  // Returns the icon and not the disc, as SettingMenu::ShowIcons swaps the icon's art between
  // check and cross. The icon measures 64 * 0.65 = 41.6.
  return Picture(disc, "Icon", Place::Centered(kTickPlace.size * 0.65f), icon::kCheck);
}

void SettingScreen(SettingMenu& menu) {
  // The order of this list fixes the indices used below: 0 is sound, 1 is music and 2 is
  // vibration. Reordering one without the other would wire a key to the wrong setting.
  const kits::SettingsDialog dialog =
      kits::NewSettingsDialog(menu.Owner(),
                              {{kits::kSoundSwitch, [] { return kSfxState.IsOn(); }},
                               {kits::kMusicSwitch, [] { return kMusicState.IsOn(); }},
                               {kits::kVibrationSwitch, [] { return kVibrationState.IsOn(); }}},
                              GameTheme());
  AnimateDialog(menu, dialog);
  menu._backButton = dialog.close;
  menu._sfxButton = dialog.switches[0];
  menu._musicButton = dialog.switches[1];
  menu._vibrationButton = dialog.switches[2];
  menu._sfxImage = Tick(*menu._sfxButton);
  menu._MusicImage = Tick(*menu._musicButton);
  menu._vibrationImage = Tick(*menu._vibrationButton);
  menu._iconTrue = Art::Load(icon::kCheck);
  menu._iconFalse = Art::Load(icon::kClose);
}

void ExitScreen(ExitMenu& menu) {
  const kits::ConfirmDialog dialog =
      kits::NewConfirmDialog(menu.Owner(), "Dialog", Tr("EXIT"), Tr("SPIRALORCHARD_QUIT"), GameTheme());
  AnimateDialog(menu, dialog);
  menu._yesButton = dialog.yes;
  menu._noButton = dialog.no;
}

void PauseScreen(PauseMenu& menu) {
  const kits::PauseDialog dialog = kits::NewPauseDialog(menu.Owner(), {}, GameTheme());
  AnimateDialog(menu, dialog);
  menu._homeButton = dialog.home;
  menu._resumeButton = dialog.resume;
}

void CompleteScreen(EndScreen& menu) {
  // The stage number is read while the scene is being built, so the title names the stage that was
  // stored then, even if the stored value moves on before the card is shown.
  const kits::Dialog dialog =
      kits::NewDialog(menu.Owner(), "Dialog", Tr("SPIRALORCHARD_CLEARED", StoredStage()), kEndCardHeight, GameTheme());
  AnimateDialog(menu, dialog, kResultDelay);
  dialog.root->Add<PressGuard>();  // against the swipes of the stage that has just ended

  Image& star = Picture(*dialog.card, "Star", Place::At(anchor::kTop, {0, -220}, Vec2(210)), icon::kGoldStar);
  spiralorchard::PingPong& pulse = star.Owner().Add<spiralorchard::PingPong>();
  // Swells the star by 12 percent.
  pulse._to = Vec3(1.12f);
  pulse._duration = 0.6f;

  Text& score = Title(*dialog.card, "Score", Place::At(anchor::kTop, {0, -410}, {600, 140}), "", kPlum, 120);
  // The card is built before the run has a result, so the text follows the score instead of
  // copying it now.
  kits::Follow(score, [] { return std::to_string(ScoreHandler::_score()); });
  menu._nextStageButton =
      kits::NewButtonRow(*dialog.card, {"NextStage", {Tr("SPIRALORCHARD_NEXT")}}, {}, GameTheme()).main;
}

void GameOverScreen(GameOverMenu& menu) {
  const kits::GameOverCard card = kits::NewGameOverCard(menu.Owner(), GameTheme());
  AnimateDialog(menu, card, kResultDelay);
  menu._scoreText = card.score;
  menu._bestScoreText = card.best;
  Picture(card.best->Owner(), "Crown", Place::Centered(Vec2(64), kBestCrownOffset), icon::kCrown, kGold);
  menu._restartButton = card.playAgain;
  menu._homeButton = card.home;
}

}  // namespace

void Menus() {
  Object& object = NewObject("MenuManager");
  MenuManager& stack = object.Add<MenuManager>();
  object.Add<MenuInput>()._menu = stack;

  GameplayScreen(NewMenu<GameplayMenu>(stack, MenuType::Gameplay));
  MainScreen(NewMenu<MainMenu>(stack, MenuType::Main));
  SettingScreen(NewMenu<SettingMenu>(stack, MenuType::Setting));
  ExitScreen(NewMenu<ExitMenu>(stack, MenuType::Exit));
  PauseScreen(NewMenu<PauseMenu>(stack, MenuType::Pause));
  CompleteScreen(NewMenu<EndScreen>(stack, MenuType::CompleteStageMenu));
  GameOverScreen(NewMenu<GameOverMenu>(stack, MenuType::GameOver));

  // Runs after the builders, since a button made later would have no click sound. The sound
  // controller is looked up at the press, not here.
  for (const auto& button : object.GetAllInChildren<Button>(Search::All)) {
    button->pressed.Add(stack, [] { SoundController::Instance->PlayAudio(AudioType::Button); });
  }
}

}  // namespace spiralorchard
