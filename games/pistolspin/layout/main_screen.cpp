/*
 * Builds the menu before a run and the hint about leaving the game. MainMenu is added to the root
 * box first, because the play button and the leaving clip connect to it while they are being made;
 * the carousel content, the fade and the leaving animator are then stored in its fields. The
 * movements are clips with fixed names on animators, so a clip name here is part of the contract
 * with the code that plays it. The three corner buttons are returned unconnected, for the caller
 * to attach their screens.
 */
#include "games/pistolspin/layout/main_screen.h"

#include "engine/physics2d/physics2d.h"
#include "engine/render/screen.h"
#include "engine/ui/arrangement.h"
#include "engine/ui/canvas.h"
#include "games/pistolspin/layout/pistols.h"
#include "games/pistolspin/layout/style.h"
#include "games/pistolspin/layout/tuning.h"
#include "games/pistolspin/names.h"
#include "games/pistolspin/shop/scroll_snap.h"
#include "hub/core/language/tr.h"
#include "hub/core/layout/game_pieces.h"
#include "hub/look/look.h"
#include "kits/controls/controls.h"

namespace PistolSpin {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

constexpr Vec2 kPlaySize{600, 180};
// The 144 high corner buttons sit at 0, so this leaves 32 between them and Play. The how-to-play
// text is placed from the same numbers, at 176 + 180 + 30 = 386.
constexpr float kPlayRise = 176;

// The text starts empty. The clips mirror each other, so that one begins at the alpha where the
// other ends and a change of name doesn't jump.
void AddGunName(Object& showcase) {
  Text& name = Outlined(Title(showcase, "GunName", Place::Centered({800, 110}, {0, 330}), "", kBrass), kNight);
  Group& group = name.Owner().Add<Group>();
  Animator& animation = name.Owner().Add<Animator>();
  animation.Add(Clip("GunNameFadeOut").Alpha(group, {{0, 1}, {0.08f, 0}}));
  animation.Add(Clip("GunNameFadeIn").Alpha(group, {{0, 0}, {0.08f, 1}}));
}

// The content spans enough of the view that, with the size that ScrollSnap adds, the end pistols reach the centre.
Place ContentPlace() {
  const auto pistols = static_cast<float>(CountPistols());
  // Anchors are shares of the view, which is screen::kWidth wide, hence the division in the next
  // step. With 5 pistols the content must end up 4 * 470 = 1880 wider than the view, one cell of
  // travel for each pistol after the first. The 5 * ScrollSnap::kCell that is added later is taken
  // off here. If the view gets another width, this sum must follow.
  const float width = screen::kWidth + (pistols - 1) * kCarouselCell.x;
  const float span = (width - pistols * ScrollSnap::kCell) / screen::kWidth;
  return {.anchorMin = anchor::kLeft, .anchorMax = {span, 0.5f}, .pivot = anchor::kLeft};
}

// Returns the scrolled content and not the view, since that is what MainMenu keeps as its
// scrollPanel.
Object& NewCarousel(Object& showcase) {
  constexpr float kRailTiles = 80;
  constexpr Vec2 kRailTile{140, 28};
  Object& view = NewBox(showcase, "Carousel", Place::Centered({screen::kWidth, kCarouselCell.y}));
  Object& content = NewBox(view, "Content", ContentPlace());
  content.Add<Row>();
  // The picture repeats as often as its width holds tiles, 80 * 140 = 11200, so a tile keeps its
  // shape. Change the count in both places together.
  NewImage(view, "Rail", Place::Centered({kRailTile.x * kRailTiles, kRailTile.y}, {0, -225}),
           {.art = GameArt("rail"), .repeat = {kRailTiles, 1}});

  ScrollView& scroll = view.Add<ScrollView>();
  scroll.content = content.Get<Box>();
  scroll.axis = Axis::Horizontal;
  ScrollSnap& snap = view.Add<ScrollSnap>();
  scroll.dragBegan.Add(snap, &ScrollSnap::OnDrag);
  scroll.dragEnded.Add(snap, &ScrollSnap::DragEnd);

  // The marker hangs on the showcase and not on the content, so it stays in the middle while the
  // pistols slide past. Its 2 by 2 trigger is smaller than the gap of 10 between the triggers of
  // neighbouring pistols.
  Object& center = NewBox(showcase, "Center", Place::Centered({0, 0}));
  center.tag = tag::kScrollCenter;
  center.Add<Body2D>(BodyKind::Kinematic);
  center.Add<Collider2D>(shape2d::Box{{2, 2}}).isTrigger = true;
  return content;
}

// The objects are captured by reference and must live as long as the clip. Its steps switch the
// faces again and again, which changes nothing after the first one; the new face then springs from
// 0.85 to full size.
Clip SwapClip(std::string name, Object& from, Object& to) {
  Clip clip(std::move(name));
  clip.Value({{0, 0.85f}, {0.18f, 1, Ease::OutBack}}, [&from, &to](float scale) {
    from.SetActive(false);
    to.SetActive(true);
    to.SetLocalScale(scale);
  });
  return clip;
}

// It shows either "Play" or a price.
void AddPlayButton(Object& buttons, MainMenu& menu) {
  Object& holder = NewBox(buttons, "Play", Place::Against(anchor::kBottom, {0, kPlayRise}, kPlaySize));
  Object& playLook = NewKeyFace(holder, "PlayLook", kGoTone);
  Title(playLook, "Label", Place::Fill({.bottom = kLip}), Tr("PLAY"), kWhite, 84);
  Object& buyLook = NewKeyFace(holder, "BuyLook", kGoldTone);
  // Half the lip upwards is the middle of the face above the lip, the same area that the "PLAY"
  // label fills.
  Title(buyLook, "Price", Place::Centered({220, 120}, {0, kLip / 2}), "", kInk, 84);
  Picture(buyLook, "Lock", Place::Centered({80, 80}, {-170, kLip / 2}), icon::kLock, kInk);
  Object& rim = Pill(buyLook, "Rim", Place::Centered({92, 92}, {170, kLip / 2}), kInk).Owner();
  Picture(rim, "Coin", Place::Centered({80, 80}), icon::kGoldCoin);

  // The animator belongs to the holder, which stays active. On one of the faces it would be
  // switched off by its own clip.
  Animator& looks = holder.Add<Animator>();
  looks.Add(SwapClip("BuyToPlay", buyLook, playLook));
  looks.Add(SwapClip("PlayToBuy", playLook, buyLook));
  // The click is on the holder too, so both faces lead to MainMenu::Play.
  AddSpring(holder).clicked.Add(menu, &MainMenu::Play);
}

// The callers pass x as 0, 172 and 344, which is the width of 144 plus a gap of 28.
Button& NewMenuButton(Object& buttons, std::string name, std::string_view art, float x) {
  Button& button = SpringButton(buttons, std::move(name), Place::Against(anchor::kBottomLeft, {x, 0}, {144, 144}));
  NewKeyFace(button.Owner(), "Face", kCardTone, art);
  return button;
}

void AddFlyClips(Object& menu, Object& buttons, Object& heading) {
  constexpr float kSeconds = 0.22f;
  const Vec2 home = buttons.Get<Box>()->offset;
  // At away = 0 the buttons are at home and opaque, at 0.5 they are 150 lower and half faded, at 1
  // they are 300 lower and invisible. The title fades without moving. The groups are added once,
  // when the lambda is made, and both clips hold copies that refer to them. The home offset is
  // read here, so the buttons must already be in place.
  const auto fly = [&buttons, &own = buttons.Add<Group>(), &title = heading.Add<Group>(), home](float away) {
    buttons.Get<Box>()->offset = home + Vec2(0, -300 * away);
    own.alpha = title.alpha = 1 - away;
  };
  Animator& animation = menu.Add<Animator>();
  animation.Add(Clip("MainMenuButtonFlyOut").Value({{0, 0}, {kSeconds, 1, Ease::InQuad}}, fly));
  animation.Add(Clip("MainMenuButtonFlyIn").Value({{0, 1}, {kSeconds, 0, Ease::OutQuad}}, fly));
}

// The whole canvas stops answering at once, and melts away as the run begins.
Animator& AddLeaving(Object& canvas, MainMenu& menu) {
  Group& group = canvas.Add<Group>();
  Animator& leaving = canvas.Add<Animator>();
  // InQuart keeps the canvas almost opaque at first, about 0.94 halfway through. Touches must
  // therefore be stopped by the first step and not by the fade.
  leaving.Add(Clip("FadeIn").Value({{0, 1}, {0.3f, 0, Ease::InQuart}}, [&group, &menu](float alpha) {
    group.alpha = alpha;
    group.interactable = false;
    menu.BlockEscape();
  }));
  return leaving;
}

}  // namespace

MainScreen NewMainScreen() {
  Object& canvas = NewCanvas("MenuCanvas", kMenuSheet).Owner();
  Object& root = NewBox(canvas, "MainMenu", Place::Fill());
  MainMenu& menu = root.Add<MainMenu>();
  menu.menuCanvas = canvas;
  // Made after the root, so that it lies over the main menu and under whatever joins the canvas
  // later.
  menu.fade = NewFade(canvas, "Fade", 0.8f, 0.22f).Owner();
  menu.fadeMenu = AddLeaving(canvas, menu);

  Object& showcase = NewBox(root, "Showcase", Place::Fill());
  AddGunName(showcase);
  menu.scrollPanel = NewCarousel(showcase);

  Object& buttons = PlayArea(root);
  AddPlayButton(buttons, menu);
  kits::HowToPlay(buttons, Tr("PISTOLSPIN_HOW_TO"), kPlayRise + kPlaySize.y + 30);
  hub::NewRewardButton(buttons, Place::Against(anchor::kBottomRight, {0, 0}, {468, 144}), tuning::kVideoCoins);
  // The title has an area of its own, because the fly clips move the whole area of the buttons.
  Object& heading = PlayArea(root);
  kits::GameTitle(heading, Tr("PISTOLSPIN"), GameTheme());
  AddFlyClips(root, buttons, heading);
  // The braces are evaluated from left to right and must keep the order of the fields in
  // MainScreen. The three handles have one type, so a swap would still compile.
  return {menu, NewMenuButton(buttons, "Challenges", icon::kTrophy, 172),
          NewMenuButton(buttons, "Gift", icon::kGift, 344), NewMenuButton(buttons, "Settings", icon::kSettings, 0)};
}

// The hint has its own canvas and so stays visible while the menu canvas melts away. It starts
// transparent, until ExitFadeIn is played.
Animator& NewExitHint() {
  Object& area = PlayArea(NewCanvas("ExitHint", kCoverSheet).Owner());
  Object& hint = Ribbon(area, "Hint", Place::Against(anchor::kTopLeft, {0, 0}, {700, 100}), Tr("PISTOLSPIN_EXIT_HINT"));
  Group& group = hint.Add<Group>();
  group.alpha = 0;
  Animator& animation = hint.Add<Animator>();
  animation.Add(Clip("ExitFadeIn").Alpha(group, {{0, 0}, {0.2f, 1}}));
  animation.Add(Clip("ExitFadeOut").Alpha(group, {{0, 1}, {0.2f, 0}}));
  return animation;
}

}  // namespace PistolSpin
