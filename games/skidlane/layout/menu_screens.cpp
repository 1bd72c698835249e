/*
 * Lays out the main menu and the shop, and wires each button's click to the component that handles
 * it. Each screen function adds its GUI component to the box it is given, builds the widgets
 * inside a play area, and stores those that change later in the component's public fields. The
 * small helpers build one widget or group each, and share the sizes and the row height below. The
 * tutorial has to exist before the main menu, because Play calls it too.
 */
#include "games/skidlane/layout/menu_screens.h"

#include "engine/ui/arrangement.h"
#include "games/skidlane/layout/style.h"
#include "games/skidlane/layout/tuning.h"
#include "games/skidlane/screens/chain_menu.h"
#include "games/skidlane/screens/gui_canvas.h"
#include "hub/core/language/tr.h"
#include "hub/core/layout/game_pieces.h"
#include "hub/look/look.h"
#include "kits/controls/controls.h"

namespace SkidLane {

using namespace engine;

using namespace hub::look;
using hub::Tr;

namespace {

constexpr Vec2 kChainButtonSize{156};
// Buttons 156 high at this pitch stand 24 apart.
constexpr float kChainPitch = 180;
// Shared by Play, the lowest chain button and the shop's bottom buttons, so that they all sit on
// one row.
constexpr float kButtonRowY = 110;

// Adds the effect and then an element that lists it among its spawn effects. The element is
// returned so that a caller can still set a delay, as PopIn does.
template <class Effect>
GUIElement& Animate(Object& object, float velocity, float swell) {
  Effect& effect = object.Add<Effect>();
  effect.enlargmentVelocity = velocity;
  effect.maxDilatationOffset = swell;
  GUIElement& element = object.Add<GUIElement>();
  element.spawnEffects = {effect};
  return element;
}

void PopIn(Object& object, float delay) { Animate<Enlarge>(object, 7, 0.08f).secondsToWaitToStart = delay; }

void Logo(Object& area) {
  Object& logo = NewBox(area, "Logo", Place::At(anchor::kTop, {0, -250}, {900, 300}));
  Object& board = Picture(logo, "Board", Place::Fill(), "skidlane/title_board").Owner();
  Outlined(Title(board, "Title", Place::Fill({110, 80, 110, 50}), Tr("SKIDLANE"), kWhite, 150));
  // The pop goes on the outer box and the pulse on the board inside it, so that two effects do not
  // set the scale of the same object.
  PopIn(logo, 0);
  Animate<Pulsate>(board, 0.04f, 0.03f);
}

// The x is measured from the middle. At -190 and 190, pills 350 wide leave a gap of 30 between
// them.
Text& Statistic(Object& area, float x, std::string_view art, std::string words) {
  Object& pill = Pill(area, "Statistic", Place::At(anchor::kTop, {x, -470}, {350, 92}), kInk).Owner();
  Picture(pill, "Icon", Place::At(anchor::kLeft, {56, 0}, {56, 56}), art, kGold);
  PopIn(pill, 0.08f);
  return Title(pill, "Text", Place::Fill({.left = 96, .right = 28}), std::move(words), kWhite, 48);
}

// The link counts upwards from the bottom row: 0, 1 and 2 give heights of 110, 290 and 470. Half a
// button's width inwards sets the right edge flush with the area's.
Button& ChainButton(Object& area, std::string name, int link, std::string_view art, const Theme& theme) {
  const Vec2 offset{-kChainButtonSize.x / 2, kButtonRowY + kChainPitch * link};
  Button& button = BareButton(area, std::move(name), Place::At(anchor::kBottomRight, offset, kChainButtonSize), theme);
  button.Owner().Add<Image>(Paint{.art = LoadArt(art)});
  return button;
}

void ButtonChain(Object& area, MainMenuGUI& menu) {
  // A separate theme, so that the changed click sound reaches the More button and not the other
  // two.
  Theme clicking = GameTheme();
  clicking.click.sound = "skidlane/button";

  Button& shop = ChainButton(area, "Shop", 1, "chain_shop", GameTheme());
  Button& challenges = ChainButton(area, "Challenges", 2, "chain_challenges", GameTheme());
  Button& more = ChainButton(area, "More", 0, "chain_menu", clicking);
  shop.clicked.Add(menu, &MainMenuGUI::OnShopButtonClick);
  challenges.clicked.Add(menu, &MainMenuGUI::ChallengeButton);

  ChainMenu& chain = more.Owner().Add<ChainMenu>();
  // Listed from the link next to More outwards, in step with the link numbers above. More itself
  // is left out, as it is the button that works the chain.
  chain.chainRectTransforms = {shop.Get<Box>(), challenges.Get<Box>()};
  more.clicked.Add(chain, &ChainMenu::PressMenu);
}

// One fixed place for every main button. In the shop, Buy and Use therefore lie on top of each
// other, and just one of them can be shown at a time.
Button& MainButton(Object& area, std::string name, const Face& face) {
  return ToyButton(area, std::move(name), Place::At(anchor::kBottom, {0, kButtonRowY}, kMainButtonSize), face,
                   GameTheme());
}

void PriceTag(Object& area, ShopGUI& gui) {
  Object& row = NewBox(area, "Price", Place::Centered({400, 100}, {0, -430}));
  // The row spaces the star and the amount 16 apart, so their own centred places do not decide
  // where they end up.
  row.Add<Row>().spacing = {16, 0};
  gui.bottomSpecialPointImage = Picture(row, "Star", Place::Centered({92, 92}), icon::kGoldStar);
  gui.selectedItemPriceText = Title(row, "Amount", Place::Centered({0, 100}), "0", kGold, 92);
}

}  // namespace

MainMenuGUI& MainMenuScreen(Object& screen, TutorialGUI& tutorial) {
  MainMenuGUI& menu = screen.Add<MainMenuGUI>();
  Object& area = PlayArea(screen);
  area.Add<GUICanvas>();
  Logo(area);
  menu.specialPointText = kits::CoinCounter(area, anchor::kTopRight, icon::kGoldStar);
  menu.highscoreText = Statistic(area, -190, icon::kCrown, Tr("BEST_N", ""));
  menu.gamesPlayedText = Statistic(area, 190, icon::kFlag, Tr("SKID_RUNS", ""));
  kits::HowToPlay(area, Tr("SKID_HOW"), 250);

  Button& play = MainButton(area, "Play", {Tr("PLAY"), icon::kPlay, kGoldTone});
  // A click calls two listeners, the menu's and the tutorial's. The tutorial decides for itself
  // whether it has been seen, so no check is needed here.
  play.clicked.Add(menu, &MainMenuGUI::OnPlayButtonClick);
  play.clicked.Add(tutorial, &TutorialGUI::ShowIfNeverAppeared);
  PopIn(play.Owner(), 0.12f);

  // Beside the canvas and not under it, which would unlock the folded buttons.
  ButtonChain(PlayArea(screen), menu);
  return menu;
}

ShopGUI& ShopScreen(Object& screen) {
  ShopGUI& gui = screen.Add<ShopGUI>();
  Object& area = PlayArea(screen);
  EaseIn(area, 1);
  gui.specialPointsText = kits::CoinCounter(area, anchor::kTopRight, icon::kGoldStar);
  hub::NewRewardButton(area, Place::Against(anchor::kTopLeft, {0, 0}, {460, 140}), tuning::kVideoStars, "Stars");
  gui.selectedItemText = Title(area, "Name", Place::Centered({900, 110}, {0, 556}), "", kWhite, 96);
  PriceTag(area, gui);

  Text& hint = Label(area, "Hint", Place::At(anchor::kBottom, {0, -60}, {900, 60}), Tr("SKID_SWIPE"), kWhite, 44);
  hint.Owner().Add<FadeText>();

  // Half a button's width in from the corner, which sets it flush with the left edge, level with
  // the main button.
  const Place backPlace = Place::At(anchor::kBottomLeft, {kIconButtonSize.x / 2, kButtonRowY}, kIconButtonSize);
  ToyButton(area, "Back", backPlace, {.icon = icon::kBack}, GameTheme()).clicked.Add(gui, &ShopGUI::OnBackButtonClick);
  Button& buy = MainButton(area, "Buy", {Tr("UNLOCK"), icon::kLock, kGoldTone});
  buy.clicked.Add(gui, &ShopGUI::onUnlockButtonClick);
  // The screen keeps the button's object and not the button, so that it can switch the whole of it
  // on or off.
  gui.unlockButton = buy.Owner();
  Button& use = MainButton(area, "Use", {Tr("SELECT"), icon::kCheck});
  use.clicked.Add(gui, &ShopGUI::onPlayButtonClick);
  gui.playButton = use.Owner();
  return gui;
}

}  // namespace SkidLane
