/*
 * Lays out the shop: a backdrop with a pedestal, a header, a magnified row of skins that scrolls
 * sideways, the buttons, and confetti for a purchase. NewShopScreen builds these parts from back
 * to front around one ShopPanel, and then adds the hint plate to the canvas beside the shop, so
 * that it lies over it. ShopItem shapes a single skin, and shares ShopPanel::kItemPitch with the
 * row so that the two stay in step.
 */
#include "games/stairclimb/layout/shop.h"

#include "engine/ui/scroll_view.h"
#include "games/stairclimb/layout/style.h"
#include "games/stairclimb/layout/tuning.h"
#include "games/stairclimb/panels/hint.h"
#include "games/stairclimb/panels/shop_panel.h"
#include "hub/core/language/tr.h"
#include "hub/core/layout/game_pieces.h"
#include "hub/look/look.h"
#include "kits/controls/controls.h"

namespace StairClimb {

using namespace engine;

using namespace hub::look;
using hub::Tr;

namespace {

// The row is laid out small, and magnified so that three skins span the screen.
constexpr float kRowZoom = 2.5f;
// In units before the zoom: 1080 / 2.5 = 432 wide, while 302 high becomes 755 on the screen.
constexpr Vec2 kViewSize{1080 / kRowZoom, 302};
constexpr float kRowLift = 130;
constexpr float kButtonBottom = kBannerHeight + kMargin;

void Stage(Object& screen) {
  const Paint dusk{.color = Color::Hex(0x2F7FD6), .bottomColor = Color::Hex(0x16357A)};
  // Takes the touches that miss the shop's own controls, so that they do not fall through to what
  // lies beneath.
  NewImage(screen, "Backdrop", Place::Fill(), dusk).takesTouches = true;
  const Paint glow{.color = Color::Hex(0xBFE6FF, 0.45f), .cornerRadius = 300, .softness = 260};
  NewImage(screen, "Glow", Place::Centered({560, 560}, {0, kRowLift}), glow);
  const Color mist = kWhite.WithAlpha(0.2f);
  Picture(screen, "Cloud", Place::Centered({380, 190}, {-400, 400}), "stairclimb/cloud", mist);
  Picture(screen, "Cloud", Place::Centered({460, 230}, {380, -250}), "stairclimb/cloud", mist);
  // The pedestal's centre is at 130 - 270 = -140 and its top edge near 60, which is 70 below the
  // middle of the row.
  Picture(screen, "Pedestal", Place::Centered({380, 399}, {0, kRowLift - 270}), "stairclimb/step_meadow");
}

void Header(Object& screen, const Theme& theme) {
  Object& header = PlayArea(screen);
  header.name = "Header";
  ToyButton(header, "btn_Back", Place::Against(anchor::kTopLeft, {0, 0}, kIconButtonSize),
            {.icon = icon::kBack, .tone = kCardTone}, theme);
  Object& count = kits::CoinCounter(header, anchor::kTopRight, "stairclimb/diamond").Owner();
  count.name = "Text";
  // The counter hands back its text, so the object around it is reached through the parent.
  count.Parent()->name = "Diamond";
}

void Row(Object& screen) {
  Object& window = NewBox(screen, "ScroolRect", Place::Centered(kViewSize, {0, kRowLift}));
  window.SetLocalScale(kRowZoom);
  // With no offset, the first skin lies in the middle.
  const Vec2 origin{0.5f - ShopPanel::kItemPitch / kViewSize.x, 0.5f};
  ScrollView& view = window.Add<ScrollView>();
  // The left edge of the content starts one pitch left of the middle. A pitch of 144, for example,
  // gives 0.5 - 144 / 432, or about 0.17 of the view's width.
  view.content = NewBox(window, "Parent", {origin, origin, anchor::kLeft}).Get<Box>();
  view.axis = Axis::Horizontal;
  view.ends = ScrollView::Ends::Open;
  // The row does not coast on once the finger lifts.
  view.inertia = false;
}

void Buttons(Object& screen, const Theme& theme) {
  const Place main = Place::Against(anchor::kBottom, {0, kButtonBottom}, kMainButtonSize);
  ToyButton(screen, "btn_Select", main, {Tr("SELECT"), icon::kCheck}, theme);
  // Shares its place with the select button, so the two cover each other if both are active.
  ToyButton(screen, "btn_Buy", main, {"150", "stairclimb/diamond", kGoldTone, false}, theme);
  const Place above =
      Place::Against(anchor::kBottom, {0, kButtonBottom + kMainButtonSize.y + kGap}, {kMainButtonSize.x, 140});
  hub::NewRewardButton(screen, above, tuning::kVideoDiamonds, "Diamond");
}

void Celebration(ShopPanel& shop) {
  // The confetti is a child of the shop's object, which keeps it alive for the callback that
  // refers to it.
  Object& confetti = kits::Confetti(shop.Owner(), Place::Centered({0, 0}, {0, kRowLift}));
  confetti.SetActive(false);
  shop.bought.Add(shop, [&confetti] {
    // Switching it off first restarts the burst when confetti from an earlier purchase is still
    // active. Switching on alone would change nothing then.
    confetti.SetActive(false);
    confetti.SetActive(true);
  });
}

void HintPlate(Object& canvas) {
  // Hint slides its own box between -70 and 70, so the fixed spot around it carries the position
  // on the screen.
  Object& spot = NewBox(canvas, "HintSpot", Place::Centered({0, 0}, {0, -270}));
  Object& plate = Pill(spot, "Hint", Place::Centered({480, 130}), kBlack).Owner();
  Title(plate, "Text", Place::Fill(), "", kWhite, 72);
  // Added last, because Hint::OnWake looks for the plate's image and the text among its children.
  plate.Add<Hint>();
}

}  // namespace

Object& NewShopScreen(Object& canvas, Object& startPanel, const Theme& theme) {
  Object& screen = NewBox(canvas, "ShopPanel", Place::Fill());
  ShopPanel& shop = screen.Add<ShopPanel>();
  shop.startPanel = startPanel;
  EaseIn(screen, 1);
  Stage(screen);
  Header(screen, theme);
  Outlined(Title(screen, "txt_Name", Place::Centered({800, 150}, {0, 510}), "", kWhite, 120), theme.overWorldEdge);
  Row(screen);
  Label(screen, "Swipe", Place::Centered({900, 60}, {0, 400}), Tr("STAIRCLIMB_SWIPE"), kWhite, kSmallText);
  Buttons(screen, theme);
  Celebration(shop);
  HintPlate(canvas);
  return screen;
}

void ShopItem(Object& item) {
  item.name = "Skin";
  item.Add<Box>(Place::At(anchor::kLeft, {0, 0}, Vec2(ShopPanel::kItemPitch)));
  NewImage(item, "Picture", Place::Centered(Vec2(ShopPanel::kItemPitch)), {.keepAspect = true});
}

}  // namespace StairClimb
