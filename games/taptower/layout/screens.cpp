#include "games/taptower/layout/screens.h"

#include "engine/ui/scroll_view.h"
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

namespace TapTower::layout {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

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

constexpr Vec2 kShelfSize{984, 232};
constexpr float kShelfAbove = 212;
constexpr float kShelfRim = 12;
constexpr float kShelfRadius = 56;
constexpr Vec2 kSkinKeySize{184, 176};
constexpr float kSkinPitch = 212;  // a key is cut by the shelf's end, which shows that it scrolls
constexpr float kSkinPicture = 112;
constexpr float kSkinText = 38;
constexpr float kLockSize = 60;
constexpr float kMarkerSize = 48;
constexpr float kMarkerDrop = 90;
constexpr float kBadgeSize = 64;

constexpr Vec2 kHintSize{330, 210};
constexpr float kHintRise = 270;
constexpr float kHintRadius = 44;
constexpr float kHintMargin = 24;
constexpr float kHintText = 44;

constexpr float kPlateRim = 10;
constexpr float kPlateRadius = 64;

constexpr Vec2 kCardSize{760, 310};
constexpr float kCardBelow = 240;
constexpr Vec2 kRibbonSize{620, 136};
constexpr float kCardText = 124;

// A ButtonSfx makes the click.
Theme GameTheme() { return {.brand = kBrand, .click = {.sound = ""}}; }

Button& SoundingButton(Object& parent, std::string name, const Place& place, const Face& face) {
  Button& button = ToyButton(parent, std::move(name), place, face, GameTheme());
  ButtonSfx& sfx = button.Owner().Add<ButtonSfx>();
  sfx.clip = Sound::Load("taptower/button");
  button.pressed.Add(sfx, &ButtonSfx::Play);
  return button;
}

// It stands on a white plate, since the tower behind it may be just as green.
Button& MainButton(Object& area, std::string name, const Face& face) {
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
  Paint band{.color = kWhite.WithAlpha(0.2f), .cornerRadius = kMeterSize, .stroke = kMeterBand};
  NewImage(dial, "Track", inside, band);
  band.color = kGold;
  band.fillFrom = FillFrom::Clockwise;

  ManaController& mana = area.Add<ManaController>();
  mana.regenerator = regenerator;
  mana.manaImageRoot = dial;
  mana.manaImage = NewImage(dial, "Fill", inside, band);
}

// Makes way for the card of either panel.
class HideAtEnd : public Component {
  void OnStart() override {
    Subscribe(GameManager::OnCurrentState, [this](GameState state) {
      if (state != GameState::Playing) FadeTo(Get<Group>(), 0, tuning::kFadeSeconds / 2);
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
  run.Add<HideAtEnd>();
  ui.scoreTexts[0] = kits::BigScore(NewBox(run, "ScoreArea", Place::Fill({.top = kScoreBelow})), GameTheme());
  Meter(run, regenerator);
}

// Once the shop has settled what is unlocked: shades and padlocks the rest, and pins the badge to the newest skin.
// The shelf opens at that skin if it is news, and else at the chosen one.
class ShopTrim : public Component {
  void OnStart() override {
    const ItemSwitcher& shop = *Get<ItemSwitcher>();
    const auto unlocked = std::ranges::count_if(shop.itemButtons, [](const auto& key) { return key->interactable; });
    const auto shown =
        shop.unlockIco->IsEnabled() ? unlocked - 1 : GameController::AvailablePlayerIndex(Skins().size());
    const float toCentre = kSkinPitch * (shown + 0.5f) - kShelfSize.x / 2;
    Get<ScrollView>()->SetNormalizedPosition(Clamp01(toCentre / (kSkinPitch * std::ssize(Skins()) - kShelfSize.x)));
  }

  void OnWake() override {
    const ItemSwitcher& shop = *Get<ItemSwitcher>();
    for (const auto& button : shop.itemButtons) {
      const Object& top = KeyOf(*button).top->Owner();
      top.FindChild("Lock")->SetActive(!button->interactable);
      if (button->interactable) {
        shop.unlockIco->Get<Box>()->MoveTo(button->Get<Box>()->ScreenRect().max - kBadgeSize / 4);
      } else {
        top.FindChild("Picture")->Get<Image>()->color = kMuted.Lighter(0.15f);
      }
    }
  }
};

Button& SkinButton(Object& row, int index) {
  const Skin& skin = Skins()[index];
  const Place place = Place::At(anchor::kLeft, {kSkinPitch * (index + 0.5f), 0}, kSkinKeySize);
  Button& button = SoundingButton(row, "Skin " + skin.name, place, {.tone = kCardTone});

  Object& top = KeyOf(button).top->Owner();
  const Place above = Place::Against(anchor::kTop, {0, -4}, Vec2(kSkinPicture));
  Picture(top, "Picture", above, "taptower/skins/" + skin.name);
  Picture(top, "Lock", Place::At(anchor::kTop, {0, -kSkinPicture * 0.58f}, Vec2(kLockSize)), icon::kLock);
  Label(top, "State", Place::Against(anchor::kBottom, {0, 10}, {kSkinKeySize.x - 20, 48}), "", kInk, kSkinText);
  return button;
}

// One row that scrolls sideways, low on the screen, so that the ball and the top of the tower stay clear.
ScrollView& Shelf(Object& area) {
  const Place place = Place::Against(anchor::kBottom, {0, kShelfAbove}, kShelfSize);
  Object& board = NewImage(area, "Shelf", place, {.color = kShade, .cornerRadius = kShelfRadius}).Owner();
  Object& view = NewBox(board, "View", Place::Fill({kShelfRim, 0, kShelfRim, 0}));
  const Vec2 rowSize{kSkinPitch * std::ssize(Skins()), kShelfSize.y};
  ScrollView& scroll = view.Add<ScrollView>();
  scroll.axis = Axis::Horizontal;
  scroll.content = NewBox(view, "Row", Place::Against(anchor::kLeft, {0, 0}, rowSize)).Get<Box>();
  return scroll;
}

void Shop(Object& area, const GameController& ball) {
  ScrollView& shelf = Shelf(area);
  Object& row = shelf.content->Owner();
  ItemSwitcher& shop = shelf.Owner().Add<ItemSwitcher>();
  shop.levelPoints = {tuning::kLevelPoints.begin(), tuning::kLevelPoints.end()};
  shop.playerItems = ball.availablePlayerItems;
  for (int i = 0; i < std::ssize(Skins()); ++i) {
    Button& button = SkinButton(row, i);
    button.clicked.Add(shop, [&shop, i] { shop.UseItem(i); });
    shop.itemButtons.emplace_back(button);
  }

  shop.indicator = Picture(row, "Marker", Place::Centered(Vec2(kMarkerSize)), "taptower/marker").Get<Box>();
  shop.indicatorPosOffset = kMarkerDrop;
  shop.unlockIco = Picture(row, "Badge", Place::Centered(Vec2(kBadgeSize)), "taptower/badge");
  shop.unlockIco->SetEnabled(false);
  kits::Breathe(shop.unlockIco->Owner(), 0.15f);
  shelf.Owner().Add<ShopTrim>();
}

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

// Beside the ball, which needs the middle of the screen to bounce in.
void Hint(Object& area) {
  const Place place = Place::Against(anchor::kLeft, {0, kHintRise}, kHintSize);
  Object& bubble = NewImage(area, "HowToPlay", place, {.color = kShade, .cornerRadius = kHintRadius}).Owner();
  Label(bubble, "Line", Place::Fill({kHintMargin, 0, kHintMargin, 0}), Tr("TAPTOWER_HOW"), kWhite, kHintText);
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
  hub::LinkMusicSwitch([sound] { return !sound || sound->IsOn(); });
}

struct EndPanel {
  Fader& fader;
  Text& score;
};

// The card is high and the button low, so that how the run ended shows between them.
EndPanel NewEndPanel(UIController& ui, std::string name, std::string title, Tone tone, const kits::NamedFace& button) {
  Object& screen = NewCanvas(std::move(name), kPanelOrder).Owner();
  Group& group = screen.Add<Group>();
  group.alpha = 0;
  group.takesTouches = false;
  Fader& fader = screen.Add<Fader>();
  fader.duration = tuning::kFadeSeconds;

  Object& area = PlayArea(screen);
  MainButton(area, button.name, button.face).clicked.Add(ui, &UIController::ReloadGame);
  Object& card = Card(area, "Card", Place::Against(anchor::kTop, {0, -kCardBelow}, kCardSize)).Owner();
  Ribbon(card, "Title", Place::At(anchor::kTop, {0, 0}, kRibbonSize), std::move(title), tone);
  const Place underRibbon = Place::Fill({kGap, kGap, kGap, kRibbonSize.y / 2});
  return {fader, Title(card, "Score", underRibbon, "", kInk, kCardText)};
}

void EndPanels(UIController& ui) {
  const EndPanel won = NewEndPanel(ui, "Won", Tr("TAPTOWER_WON"), kGoldTone, {"NextLevel", {Tr("TAPTOWER_NEXT")}});
  kits::Follow(won.score, [] { return Tr("TAPTOWER_SCORE", UIController::Instance->Score()); });
  ui.wonFader = won.fader;

  const EndPanel lost = NewEndPanel(ui, "Lost", Tr("GAME_OVER"), kStopTone, {"PlayAgain", {Tr("PLAY_AGAIN")}});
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
