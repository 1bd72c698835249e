/*
 * Builds the object trees of the house ads on a canvas that the caller has made: a banner strip
 * and two full-screen posters. The banner has no behaviour. Each full-screen layout adds an
 * AdPlayer to the canvas, lets Poster draw the backdrop, the showpiece and the card, and then puts
 * its own controls on that card. The player is what links the picture to its behaviour: the close
 * button calls its Close, and the video also gives it a length and the number and bar to update.
 * It is returned so that the caller can set onClosed.
 */
#include "platform/house_ads/ad_layout.h"

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

namespace platform {
namespace {

using namespace engine;

constexpr Color kInk = Color::Hex(0x1E2140);
constexpr Color kMuted = Color::Hex(0x666A8A);
constexpr Color kMist = Color::Hex(0xC9CCE4);
constexpr Color kPale = Color::Hex(0xE4E2F1);
constexpr Color kGold = Color::Hex(0xFFC53D);
constexpr Color kGo = Color::Hex(0x12874F);

constexpr float kMargin = 48;
// More than half the side of every box that uses it: the largest, "Halo", is 720 across, and half
// of that is 360.
constexpr float kRound = 999;
// Counted in real time by AdPlayer. Only an ad that runs this long reports true to onClosed.
constexpr float kVideoSeconds = 3;
constexpr float kEaseInSeconds = 0.2f;
constexpr float kRaysTurnSeconds = 40;
constexpr float kBobSeconds = 0.9f;
constexpr float kPressedScale = 0.96f;

TextStyle Title(float size, Color color, Align align = Align::Center) {
  return {.font = Font::Title(), .size = size, .color = color, .align = align};
}

void AdMark(Object& parent, const Place& place, const Paint& chip, const TextStyle& style, const Translate& translate) {
  Object& mark = NewImage(parent, "AdMark", place, chip).Owner();
  NewText(mark, "Label", Place::Fill({.left = 10, .right = 10}), translate("AD_MARK"), style);
}

// The game's icon, bobbing in a slow sunburst.
void Showpiece(Object& stage, const Promo& promo) {
  const Vec2 centre{0, 110};
  Image& rays = NewImage(stage, "Rays", Place::Centered(Vec2(1240), centre),
                         {.art = Art::Load("house_ads/rays"), .color = kWhite.WithAlpha(0.22f)});
  // A whole turn ends at the angle where it began and the speed is even, so the repeat shows no
  // seam: 360 degrees in 40 seconds is 9 a second. Real time keeps it independent of the game's
  // time scale.
  TurnBy(rays.Owner(), {0, 0, -360}, kRaysTurnSeconds).Ease(Ease::Linear).RealTime().Repeat();

  NewImage(stage, "Halo", Place::Centered(Vec2(720), centre),
           {.color = kWhite.WithAlpha(0.16f), .cornerRadius = kRound});
  NewImage(stage, "Disc", Place::Centered(Vec2(640), centre),
           {.color = promo.base.Lighter(0.18f), .cornerRadius = kRound});
  // Starts 12 below the centre and swings to 20 above it, from y 98 to y 130, so there and back
  // takes 1.8 seconds.
  Image& icon =
      NewImage(stage, "Icon", Place::Centered(Vec2(600), centre - Vec2(0, 12)), {.art = Art::Load(promo.icon)});
  SlideTo(icon.Get<Box>(), centre + Vec2(0, 20), kBobSeconds).Ease(Ease::InOutSine).RealTime().PingPong();
}

// What both full-screen ads share. Returns the white card at the foot, which holds the controls.
Object& Poster(Object& canvas, const Promo& promo, const Translate& translate, float cardHeight) {
  // Alpha is 0 before the tween starts, so the poster grows in from nothing. The group sits on the
  // canvas itself and so fades everything added below.
  Group& fade = canvas.Add<Group>();
  fade.alpha = 0;
  FadeTo(fade, 1, kEaseInSeconds).RealTime();
  // Fills the canvas and takes touches, so one that misses the button stops here instead of
  // reaching the app beneath.
  NewImage(canvas, "Backdrop", Place::Fill(),
           {.color = promo.base.Lighter(0.06f), .bottomColor = promo.base.Darker(0.08f)})
      .takesTouches = true;

  // The stage ends where the card begins: a card 370 high standing 48 above the foot gives a
  // bottom inset of 418. A change of cardHeight therefore moves the showpiece and title too.
  Object& stage = NewBox(canvas, "Stage", Place::Fill({.bottom = kMargin + cardHeight, .top = 120}));
  Showpiece(stage, promo);
  NewText(stage, "Title", Place::Centered({984, 170}, {0, -400}), promo.title, Title(128, promo.text));

  AdMark(canvas, Place::Against(anchor::kTopLeft, {kMargin, -kMargin}, {148, 80}),
         {.color = promo.text, .cornerRadius = 24}, Title(46, promo.base), translate);
  NewText(canvas, "Maker", Place::Against(anchor::kTopRight, {-kMargin, -kMargin}, {700, 80}),
          translate("AD_IN_THE_BOX"), Title(46, promo.text, Align::Right));

  return NewImage(canvas, "Card", Place::Against(anchor::kBottom, {0, kMargin}, {984, cardHeight}),
                  {.cornerRadius = 64, .lip = 14})
      .Owner();
}

void AddCloseButton(Object& card, AdPlayer& player, const std::string& label, Color face, const TextStyle& style) {
  Object& button = NewImage(card, "AdClose", Place::Against(anchor::kBottom, {0, 58}, {888, 156}),
                            {.color = face, .cornerRadius = 48, .lip = 12})
                       .Owner();
  // The bottom inset equals the button's lip of 12, which centres the label on the face above the
  // lip. Change the two together.
  NewText(button, "Label", Place::Fill({.left = 32, .bottom = 12, .right = 32}), label, style);

  Button& close = button.Add<Button>();
  // The handlers keep a reference to the button, which is sound because they belong to a component
  // of that same object.
  close.pressed.Add(close, [&button] { button.SetLocalScale(kPressedScale); });
  close.released.Add(close, [&button] { button.SetLocalScale(1.f); });
  // Close only sets a flag, which AdPlayer::Play sees on its next pass, so a second click does no
  // harm.
  close.clicked.Add(player, &AdPlayer::Close);
}

}  // namespace

// It is seen all through play, so it is dark, still, and lets touches through.
void LayOutBanner(Object& canvas, const Promo& promo, const Translate& translate) {
  // The sizes depend on each other: a tile of 104 in a strip of 132 leaves 14 above and below, the
  // same as its left inset. The texts run from 142 to 602, and the mark starts at 760 - 28 - 116 =
  // 616.
  Object& strip = NewImage(canvas, "Strip", Place::Against(anchor::kBottom, {0, 18}, {760, 132}),
                           {.color = kInk.WithAlpha(0.9f), .cornerRadius = 38})
                      .Owner();
  NewImage(strip, "Rim", Place::Fill(), {.color = kWhite.WithAlpha(0.14f), .cornerRadius = 38, .stroke = 3});
  Object& tile = NewImage(strip, "Tile", Place::Against(anchor::kLeft, {14, 0}, Vec2(104)),
                          {.color = promo.base.Lighter(0.1f), .cornerRadius = 26})
                     .Owner();
  NewImage(tile, "Icon", Place::Centered(Vec2(92)), {.art = Art::Load(promo.icon)});
  NewText(strip, "Title", Place::Against(anchor::kLeft, {142, 22}, {460, 60}), promo.title,
          Title(46, kWhite, Align::Left));
  NewText(strip, "Line", Place::Against(anchor::kLeft, {142, -28}, {460, 52}), translate("AD_IN_THE_BOX"),
          {.size = 36, .color = kMist, .align = Align::Left});
  AdMark(strip, Place::Against(anchor::kRight, {-28, 0}, {116, 64}), {.color = kMist, .cornerRadius = 18, .stroke = 3},
         Title(36, kMist), translate);
}

// Leaves videoSeconds unset, so the ad never ends by itself and onClosed gets false. The player's
// progress and countdown stay empty, which is allowed because they are used only when there is a
// length.
AdPlayer& LayOutInterstitial(Object& canvas, const Promo& promo, const Translate& translate) {
  AdPlayer& player = canvas.Add<AdPlayer>();
  Object& card = Poster(canvas, promo, translate, 370);
  NewText(card, "Line", Place::Against(anchor::kTop, {0, -36}, {888, 84}), translate("AD_FIND_IT"),
          {.size = 52, .color = kMuted});
  AddCloseButton(card, player, translate("CLOSE"), kGo, Title(68, kWhite));
  return player;
}

AdPlayer& LayOutVideo(Object& canvas, const Promo& promo, const Translate& translate) {
  AdPlayer& player = canvas.Add<AdPlayer>();
  // With a length set, ShowProgress uses both progress and countdown without a check, so both must
  // be assigned below before the player draws its first progress.
  player.videoSeconds = kVideoSeconds;
  Object& card = Poster(canvas, promo, translate, 450);

  Object& clock = NewImage(card, "Clock", Place::Against(anchor::kTopLeft, {kMargin, -44}, Vec2(148)),
                           {.color = kGold, .cornerRadius = kRound, .lip = 10})
                      .Owner();
  // Empty until the player writes the seconds left, rounded up: after 2.1 of 3 seconds it shows
  // "1".
  player.countdown = NewText(clock, "Seconds", Place::Fill({.bottom = 10}), "", Title(92, kInk));
  NewText(card, "Line", Place::Against(anchor::kTopRight, {-kMargin, -46}, {704, 80}), translate("AD_REWARD_COMING"),
          Title(54, kInk, Align::Left));
  Object& track = NewImage(card, "Track", Place::Against(anchor::kTopRight, {-kMargin, -142}, {704, 36}),
                           {.color = kPale, .cornerRadius = kRound})
                      .Owner();
  // The player sets the fill to the share played, so 1.5 of 3 seconds gives 0.5.
  player.progress = NewImage(track, "Progress", Place::Fill(), {.color = kGo, .cornerRadius = kRound, .fill = 0});

  // Closing before the time is up makes onClosed report false, hence the "give up" wording and the
  // pale face.
  AddCloseButton(card, player, translate("AD_GIVE_UP"), kPale, Title(52, kInk));
  return player;
}

}  // namespace platform
