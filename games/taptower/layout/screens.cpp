/*
 * Builds the interface on separate canvases: the display for the run, the start screen with its
 * shop, and one end panel each for winning and losing. The builders create widgets and store
 * handles to them in UIController, ItemSwitcher and ManaController, which work on them later.
 * Buttons lead back to UIController's StartGame and ReloadGame, and the game state event fades the
 * run's own widgets in and out. The ball must be complete beforehand, with its skins and
 * regenerator, and Hud must come before EndPanels, which reads its best score.
 */
#include "games/taptower/layout/screens.h"

#include "engine/ui/press_guard.h"
#include "games/taptower/layout/skins.h"
#include "games/taptower/layout/tuning.h"
#include "games/taptower/sound/sound_manager.h"
#include "games/taptower/sound/toggles.h"
#include "games/taptower/ui/item_switcher.h"
#include "games/taptower/ui/mana_controller.h"
#include "games/taptower/ui/ui_controller.h"
#include "hub/core/layout/game_pieces.h"
#include "hub/look/look.h"
#include "kits/controls/controls.h"
#include "kits/controls/dialogs.h"

namespace TapTower::layout {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

// Later values lie on top, so the level bar and the best score stay visible over the end panels.
enum CanvasOrder { kShopOrder, kPanelOrder, kHudOrder };

constexpr Tone kBrand{Color::Hex(0xFF8A2B), Color::Hex(0x3D1A00)};
constexpr Color kShade = kInk.WithAlpha(0.85f);

constexpr Vec2 kLevelBarSize{560, 48};
constexpr float kLevelDisc = 104;
constexpr float kLevelText = 56;
constexpr Vec2 kBestSize{320, 64};
constexpr float kBestText = 46;
constexpr float kBestBelow = 72;
constexpr float kScoreBelow = 136;

constexpr Vec2 kMeterOffset{0, -150};
constexpr float kMeterSize = 176;
constexpr float kMeterRim = 10;
constexpr float kMeterBand = 22;
constexpr Vec2 kMeterFlameSize{64, 96};

// The shop: every skin on one board, four to a row, so that none is cut off.
constexpr int kSkinColumns = 4;
constexpr Vec2 kShopPadding{24, 22};
constexpr float kShopRadius = 56;
constexpr Vec2 kSkinKeySize{206, 160};
constexpr Vec2 kSkinPitch{234, 200};
constexpr float kSkinPicture = 96;
constexpr float kSkinText = 38;
constexpr float kLockSize = 52;
constexpr float kMarkerSize = 48;
constexpr float kMarkerDrop = 82;
constexpr float kBadgeSize = 64;
constexpr float kShopAbove = 30;  // over the Play row

constexpr float kHintBelow = 190;  // where the score stands during play
constexpr float kHintRoom = 120;
// Equals the shop's width: four columns of 234 and two paddings of 24. Change it along with them.
constexpr float kShopWidest = 984;

constexpr float kPlateRim = 10;
constexpr float kPlateRadius = 64;

constexpr float kCardHeight = 516;
constexpr float kCardTop = 80;
constexpr float kCardScore = 112;
constexpr float kCardScoreText = 100;
constexpr float kCardBest = 60;
constexpr float kCardBestText = 48;

// A ButtonSfx makes the click.
Theme GameTheme() { return {.brand = kBrand, .click = {.sound = ""}}; }

// The sound answers the press, while the button's action waits for the click. Returns the same
// button so that calls can be chained.
Button& WithClick(Button& button) {
  ButtonSfx& sfx = button.Owner().Add<ButtonSfx>();
  sfx.clip = Sound::Load("taptower/button");
  button.pressed.Add(sfx, &ButtonSfx::Play);
  return button;
}

Button& SoundingButton(Object& parent, std::string name, const Place& place, const Face& face) {
  return WithClick(ToyButton(parent, std::move(name), place, face, GameTheme()));
}

// It stands on a white plate, since the tower behind it may be just as green.
Button& MainButton(Object& area, std::string name, const Face& face) {
  // The plate reaches one rim below the area, so the button centred in it still rests on the
  // area's bottom edge.
  const Place plate = Place::Against(anchor::kBottom, {0, -kPlateRim}, kMainButtonSize + 2 * kPlateRim);
  Object& holder = NewImage(area, "Plate", plate, {.cornerRadius = kPlateRadius}).Owner();
  return SoundingButton(holder, std::move(name), Place::Centered(kMainButtonSize), face);
}

Text& LevelDisc(Object& bar, Vec2 end, Tone tone) {
  Image& disc = Pill(bar, "Level", Place::At(end, {0, 0}, Vec2(kLevelDisc)), tone.fill);
  disc.lip = 8;
  return kits::BumpOnChange(Title(disc.Owner(), "Number", Place::Fill({12, 8, 12, 0}), "", tone.text, kLevelText));
}

void LevelBar(UIController& ui, Object& area) {
  const Place place = Place::At(anchor::kTop, {0, -kLevelDisc / 3}, kLevelBarSize);
  ui.levelImage = ProgressBar(area, "LevelBar", place, kGold, kShade);
  Object& ends = NewBox(area, "LevelEnds", place);
  // Widening 560 by 78 puts each disc's centre 39 beyond the bar's end; with a radius of 52 it
  // still overlaps the bar by 13.
  ends.Get<Box>()->size.x += kLevelDisc * 0.75f;
  ui.preLevelText = LevelDisc(ends, anchor::kLeft, kGoldTone);
  ui.postLevelText = LevelDisc(ends, anchor::kRight, kCardTone);
}

void Meter(Object& area, Regenerator& regenerator) {
  const Place place = Place::Against(anchor::kTopLeft, kMeterOffset, Vec2(kMeterSize));
  Object& dial = Pill(area, "Meter", place, kShade).Owner();
  dial.SetActive(false);
  EaseIn(dial);
  Picture(dial, "Flame", Place::Centered(kMeterFlameSize), "taptower/flame");

  const Place inside = Place::Centered(Vec2(kMeterSize - 2 * kMeterRim));
  // The box is 156 wide, so a corner radius of 176 rounds it fully, and the stroke leaves a ring.
  // Track and fill share this paint, which keeps the gold arc exactly over the pale one.
  Paint band{.color = kWhite.WithAlpha(0.2f), .cornerRadius = kMeterSize, .stroke = kMeterBand};
  NewImage(dial, "Track", inside, band);
  band.color = kGold;
  band.fillFrom = FillFrom::Clockwise;

  // Sits on the area and not on the dial, because the dial starts inactive and a component on it
  // would get no frames in which to show it.
  ManaController& mana = area.Add<ManaController>();
  mana.regenerator = regenerator;
  mana.manaImageRoot = dial;
  mana.manaImage = NewImage(dial, "Fill", inside, band);
}

// The score and the meter belong to the run: they show from the start button until the run or the level ends.
class ShowWhilePlaying : public Component {
  // Hidden from the start, since no event tells of the state in which the game begins.
  void OnWake() override { Get<Group>()->alpha = 0; }

  void OnStart() override {
    Subscribe(GameManager::OnCurrentState, [this](GameState state) {
      const bool isPlaying = state == GameState::Playing;
      FadeTo(Get<Group>(), isPlaying ? 1 : 0, tuning::kFadeSeconds / (isPlaying ? 1 : 2));
    });
  }
};

void Hud(UIController& ui, Regenerator& regenerator) {
  Object& area = PlayArea(NewCanvas("Hud", kHudOrder).Owner());
  LevelBar(ui, area);
  const Place best = Place::Against(anchor::kTop, {0, -kBestBelow}, kBestSize);
  Object& pill = Pill(area, "Best", best, kShade).Owner();
  ui.highscoreText = Title(pill, "Text", Place::Fill({kLip, 0, kLip, 0}), "", kGold, kBestText);

  Object& run = NewBox(area, "Run", Place::Fill());
  run.Add<Group>();
  run.Add<ShowWhilePlaying>();
  ui.scoreTexts[0] = kits::BigScore(NewBox(run, "ScoreArea", Place::Fill({.top = kScoreBelow})), GameTheme());
  Meter(run, regenerator);
}

// Once the shop has settled what is unlocked: shades and padlocks the rest, and pins the badge to the newest skin.
class ShopTrim : public Component {
  void OnWake() override {
    const ItemSwitcher& shop = *Get<ItemSwitcher>();
    for (const auto& button : shop.itemButtons) {
      const Object& top = KeyOf(*button).top->Owner();
      // Lock and Picture are found by the names that SkinButton gives them, so a new name has to
      // be changed in both places.
      top.FindChild("Lock")->SetActive(!button->interactable);
      if (button->interactable) {
        // Each unlocked key moves the badge on, so the last one keeps it: with keys 0 to 2
        // unlocked it ends on key 2, drawn in by 16 from the corner.
        shop.unlockIco->Get<Box>()->MoveTo(button->Get<Box>()->ScreenRect().max - kBadgeSize / 4);
      } else {
        top.FindChild("Picture")->Get<Image>()->color = kMuted.Lighter(0.15f);
      }
    }
  }
};

Vec2 ShopSize() {
  // Rounds up: 8 skins take 2 rows and 9 take 3. The height needs only the top padding, because
  // each row's pitch already leaves a gap of 40 under its key.
  const auto rows = static_cast<float>((std::ssize(Skins()) + kSkinColumns - 1) / kSkinColumns);
  return {kSkinPitch.x * kSkinColumns + 2 * kShopPadding.x, kSkinPitch.y * rows + kShopPadding.y};
}

Button& SkinButton(Object& board, int index) {
  const Skin& skin = Skins()[index];
  const Vec2 cell{static_cast<float>(index % kSkinColumns), static_cast<float>(index / kSkinColumns)};
  // Index 5 is column 1, row 1, so its centre is 375 across and 302 down. Across, the key sits in
  // the middle of its pitch; down, it sits at the top with the gap below. The height is negated
  // next, since y points up.
  const Vec2 centre = kShopPadding + kSkinPitch * cell + Vec2(kSkinPitch.x, kSkinKeySize.y) / 2.f;
  const Place place = Place::At(anchor::kTopLeft, {centre.x, -centre.y}, kSkinKeySize);
  Button& button = SoundingButton(board, "Skin " + skin.name, place, {.tone = kCardTone});

  Object& top = KeyOf(button).top->Owner();
  const Place above = Place::Against(anchor::kTop, {0, -4}, Vec2(kSkinPicture));
  Picture(top, "Picture", above, "taptower/skins/" + skin.name);
  Picture(top, "Lock", Place::At(anchor::kTop, {0, -kSkinPicture * 0.58f}, Vec2(kLockSize)), icon::kLock);
  Label(top, "State", Place::Against(anchor::kBottom, {0, 8}, {kSkinKeySize.x - 20, 48}), "", kInk, kSkinText);
  return button;
}

// Low on the screen, over the body of the tower, so that the ball and the top ring stay clear.
void Shop(Object& area, const GameController& ball) {
  const Place place = Place::Against(anchor::kBottom, {0, kMainButtonSize.y + 2 * kPlateRim + kShopAbove}, ShopSize());
  Object& board = NewImage(area, "Shop", place, {.color = kShade, .cornerRadius = kShopRadius}).Owner();
  ItemSwitcher& shop = board.Add<ItemSwitcher>();
  shop.levelPoints = {tuning::kLevelPoints.begin(), tuning::kLevelPoints.end()};
  // Taken over now, so Wardrobe must already have filled the list. Button, skin and item share one
  // index.
  shop.playerItems = ball.availablePlayerItems;
  for (int i = 0; i < std::ssize(Skins()); ++i) {
    Button& button = SkinButton(board, i);
    // The index is captured by value, since the loop variable is gone by the time of a click.
    button.clicked.Add(shop, [&shop, i] { shop.UseItem(i); });
    shop.itemButtons.emplace_back(button);
  }

  shop.indicator = Picture(board, "Marker", Place::Centered(Vec2(kMarkerSize)), "taptower/marker").Get<Box>();
  shop.indicatorPosOffset = kMarkerDrop;
  shop.unlockIco = Picture(board, "Badge", Place::Centered(Vec2(kBadgeSize)), "taptower/badge");
  shop.unlockIco->SetEnabled(false);
  kits::Breathe(shop.unlockIco->Owner(), 0.15f);
  // Added after the ItemSwitcher, whose decision on what is unlocked it reads on waking.
  board.Add<ShopTrim>();
}

// Switch must derive from SoundToggle, since it is set up and clicked through that type. Each
// switch needs a key of its own, or the two would share one saved setting.
template <class Switch>
Handle<SoundToggle> CornerSwitch(Object& area, Vec2 corner, const kits::SwitchFace& face, std::string key) {
  const Place place = Place::Against(corner, {0, 0}, kIconButtonSize);
  Button& button = SoundingButton(area, std::string(face.name), place, {.icon = face.onIcon, .tone = kBrand});
  SoundToggle& toggle = button.Owner().Add<Switch>();
  toggle.saveString = std::move(key);
  toggle.parentIcon = KeyOf(button).icon;
  toggle.onOffIcons = {Art::Load(face.onIcon), Art::Load(face.offIcon)};
  button.clicked.Add(toggle, &SoundToggle::Toggle);
  return toggle;
}

// Where the score stands during play, over the ball, which needs the middle of the screen to bounce in.
void Hint(Object& area) {
  Object& room = NewBox(area, "HintRoom", Place::Against(anchor::kTop, {0, -kHintBelow}, {kShopWidest, kHintRoom}));
  kits::HowToPlay(room, Tr("TAPTOWER_HOW"), 0);
}

void StartScreen(UIController& ui, const GameController& ball) {
  ui.shopCanvas = NewCanvas("Shop", kShopOrder);
  Object& area = PlayArea(ui.shopCanvas->Owner());
  EaseIn(area, 1);
  Shop(area, ball);
  Hint(area);
  MainButton(area, "Start", {Tr("PLAY"), icon::kPlay}).clicked.Add(ui, &UIController::StartGame);

  const auto sound = CornerSwitch<SoundToggle>(area, anchor::kBottomLeft, kits::kSoundSwitch, "SoundToggle");
  CornerSwitch<HapticsToggle>(area, anchor::kBottomRight, kits::kVibrationSwitch, "HapticsToggle");
  // The check holds its own copy of the handle and may be asked after the toggle is gone; music
  // then counts as switched on.
  hub::LinkMusicSwitch([sound] { return !sound || sound->IsOn(); });
}

struct EndPanel {
  Fader& fader;
  Text& score;
};

// A small card low on the screen, so that the ball, whole or shattered, shows above it: the score, the best, one
// button. A cleared tower leaves the run going, and the best is not yet raised, so its card shows no best.
EndPanel NewEndPanel(UIController& ui, std::string name, std::string title, Tone tone, const kits::NamedFace& button,
                     bool showsBest) {
  Object& screen = NewCanvas(std::move(name), kPanelOrder).Owner();
  Group& group = screen.Add<Group>();
  group.alpha = 0;
  // The panel lies above the shop, so while unseen it must let touches through to the start
  // screen.
  group.takesTouches = false;
  Fader& fader = screen.Add<Fader>();
  fader.duration = tuning::kFadeSeconds;
  screen.Add<PressGuard>();  // against the taps of the run that has just ended

  Theme theme = GameTheme();
  theme.brand = tone;
  Object& card = *kits::NewDialog(screen, "Card", std::move(title), kCardHeight, theme).card;
  const Place low = Place::Against(anchor::kBottom, {0, kBannerHeight + kMargin}, {kits::kDialogWidth, kCardHeight});
  // Writes just the Place part of the Box, replacing the position the dialog was given and keeping
  // the box's other values.
  static_cast<Place&>(*card.Get<Box>()) = low;

  const float lineWidth = kits::kDialogWidth - 2 * kits::kDialogPadding;
  const Place scorePlace = Place::Against(anchor::kTop, {0, -kCardTop}, {lineWidth, kCardScore});
  Text& score = Title(card, "Score", scorePlace, "", kInk, kCardScoreText);
  const Place bestPlace = Place::Against(anchor::kTop, {0, -kCardTop - kCardScore}, {lineWidth, kCardBest});
  if (showsBest) {
    // Reads the label made by Hud, so highscoreText must be set by then, and ui must live as long
    // as the card.
    kits::Follow(Label(card, "Best", bestPlace, "", kMuted, kCardBestText), [&ui] { return ui.highscoreText->text; });
  }
  // The row gets the plain theme so that its button keeps the brand colour; the panel's tone goes
  // to the dialog alone.
  WithClick(*kits::NewButtonRow(card, button, {}, GameTheme()).main).clicked.Add(ui, &UIController::ReloadGame);
  return {fader, score};
}

void EndPanels(UIController& ui) {
  const EndPanel won =
      NewEndPanel(ui, "Won", Tr("TAPTOWER_WON"), kGoldTone, {"NextLevel", {Tr("TAPTOWER_NEXT")}}, false);
  // The winning card wraps the number in a translated phrase, so it follows the score by itself,
  // while the losing card's text is handed over in scoreTexts.
  kits::Follow(won.score, [] { return Tr("TAPTOWER_SCORE", UIController::Instance->Score()); });
  ui.wonFader = won.fader;

  const EndPanel lost = NewEndPanel(ui, "Lost", Tr("GAME_OVER"), kStopTone, {"PlayAgain", {Tr("PLAY_AGAIN")}}, true);
  ui.loseFader = lost.fader;
  ui.scoreTexts[1] = lost.score;
}

}  // namespace

void Screens(GameController& ball) {
  UIController& ui = NewObject("UIController").Add<UIController>();
  Hud(ui, *ball.regenerator);
  StartScreen(ui, ball);
  EndPanels(ui);
}

}  // namespace TapTower::layout
