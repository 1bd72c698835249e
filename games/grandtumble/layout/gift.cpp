/*
 * Builds the daily reward's button and the full-screen panel in which the gift opens. GiftPanel
 * fills the panel from back to front and gives RewardUIController handles to the parts it works
 * with: sunburst, congratulations, prize and gift box. GiftButton makes the button that asks
 * UIManager for the reward, with one lively and one quiet animator state. Both leave handles in
 * UIManager.
 */
#include "games/grandtumble/layout/gift.h"

#include "engine/ui/canvas.h"
#include "engine/ui/press_guard.h"
#include "games/grandtumble/layout/style.h"
#include "games/grandtumble/menus/reward_ui_controller.h"
#include "hub/core/language/tr.h"
#include "kits/controls/controls.h"

namespace GrandTumble::layout {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

constexpr Vec2 kButtonSize{760, 144};
constexpr Vec2 kStage{0, 90};
constexpr Color kDuskAbove = Color::Hex(0x1B2A6B);
constexpr Color kDuskBelow = Color::Hex(0x2F8FD8);
constexpr float kSunburstTurnSeconds = 24;

// Keeps the close button pale until it will work.
class CloseGuard : public Component {
 public:
  Handle<Button> close;

 private:
  // Written afresh each frame, so a value set elsewhere doesn't last. The controller is looked up
  // on this same object, so both belong on the panel.
  void OnLateFrame() override { close->interactable = !Get<RewardUIController>()->isRewarding; }
};

// Of plain shapes, which stay sharp and cheap however large the burst makes them.
Object& GiftBox(Object& panel) {
  Object& box = NewBox(panel, "GiftBox", Place::Centered({400, 400}, kStage));
  // Parts added later lie over earlier ones, so the bow comes first and the lid covers its lower
  // ends. The two loops mirror each other, at x = -66 and 66 with angles of -28 and 28.
  for (const float side : {-1.f, 1.f}) {
    const Paint loop{.color = kGold, .cornerRadius = 50, .stroke = 28};
    NewImage(box, "Bow", Place::Centered({150, 100}, {side * 66, 176}), loop).Owner().SetAngle(side * 28);
  }
  const auto part = [&box](const char* name, Vec2 size, Vec2 offset, const Paint& paint) {
    NewImage(box, name, Place::Centered(size, offset), paint);
  };
  part("Body", {330, 280}, {0, -70}, {.color = kCoral, .cornerRadius = 32, .lip = 22});
  part("Ribbon", {76, 280}, {0, -70}, {.color = kGold, .lip = 22});
  part("Lid", {390, 110}, {0, 84}, {.color = kCoral.Lighter(0.18f), .cornerRadius = 28, .lip = 18});
  part("LidRibbon", {88, 110}, {0, 84}, {.color = kGold.Lighter(0.2f), .lip = 18});
  part("Shine", {90, 16}, {-120, 114}, {.color = kWhite.WithAlpha(0.55f), .cornerRadius = 8});
  return box;
}

void Clouds(Object& panel) {
  // Each is an offset from the middle, and a width.
  for (const Vec3 cloud : {Vec3(-400, 690, 380), Vec3(430, -260, 420), Vec3(-330, -690, 620), Vec3(370, -760, 540)}) {
    // The offset takes x and y alone; z is the width, and the height is half of it, as in 380 by
    // 190.
    Picture(panel, "Cloud", Place::Centered({cloud.z, cloud.z / 2}, cloud), "grandtumble/cloud",
            kWhite.WithAlpha(0.3f));
  }
}

Object& Sunburst(Object& panel) {
  const Place place = Place::Centered({1000, 1000}, kStage);
  Object& rays = Picture(panel, "Sunburst", place, "grandtumble/sunburst", kGold).Owner();
  Animator& animator = rays.Add<Animator>();
  // A full turn ends as it began, so the loop shows no jump. It goes round at 15 degrees a second.
  animator.Add(Clip("turn").Euler(rays, {{0, Vec3(0)}, {kSunburstTurnSeconds, {0, 0, -360}}}).Looping());
  animator.defaultState = "turn";
  return rays;
}

void Prize(Object& panel, RewardUIController& gift) {
  Object& prize = NewBox(panel, "Reward", Place::Centered({420, 560}, kStage));
  Picture(prize, "Coin", Place::Centered({300, 300}), icon::kGoldCoin);
  gift.rewardText = Outlined(Title(prize, "Count", Place::Centered({420, 210}, {0, -270}), "", kWhite, 200));
  Animator& animator = prize.Add<Animator>();
  // Pops from nothing to 1.35 times its size in 0.15 seconds, then settles at full size by 0.7.
  animator.Add(Clip("Reward").Scale(prize, {{0, 1}, {0.15f, 1.35f, Ease::OutQuad}, {0.7f, 1, Ease::OutBounce}}));
  animator.OnTrigger("Reward", "Reward");
  gift.reward = prize;
}

Object& Congratulations(Object& panel) {
  Object& box = NewBox(panel, "Congratulations", Place::Centered({900, 160}, {0, 480}));
  kits::Confetti(box, Place::Centered({0, 0}));
  Outlined(Title(box, "Line", Place::Fill(), Tr("GRANDTUMBLE_CONGRATS"), kGold, 116));
  EaseIn(box, 0.5f);
  return box;
}

}  // namespace

void GiftButton(Object& area, UIManager& ui) {
  const Place place = Place::Against(anchor::kBottom, {0, 0}, kButtonSize);
  Button& button = ToyButton(area, "DailyReward", place, {"REWARD IN 00:00:00", icon::kGift, kGoldTone}, GameTheme());
  ui.dailyRewardBtn = Wire(button, ui, &UIManager::GrabDailyReward);
  button.Owner().Add<PressGuard>();  // it comes back with the result, under the thumb that was steering
  const Handle<KeyCap> key = KeyOf(button);
  ui.dailyRewardBtnText = key->label;

  // The clips turn the icon alone, so the button itself keeps still.
  Object& gift = key->icon->Owner();
  const Keyframes<Vec3> wiggle{
      {0, Vec3(0)}, {0.1f, {0, 0, 16}}, {0.25f, {0, 0, -16}}, {0.4f, Vec3(0)}, {1.2f, Vec3(0)}};
  Animator& animator = button.Owner().Add<Animator>();
  // A shake of 0.4 seconds, then rest until 1.2, over and over. The key is captured by value, as
  // the clip outlives this function.
  animator.Add(Clip("activate").Euler(gift, wiggle).Call(0, [key] { key->SetTone(kGoldTone); }).Looping());
  // A single keyframe stands the gift upright again if the shaking stops part-way.
  animator.Add(Clip("deactivate").Euler(gift, {{0, Vec3(0)}}).Call(0, [key] { key->SetTone(kQuietTone); }));
  for (const char* state : {"activate", "deactivate"}) animator.OnTrigger(state, state);
}

void GiftPanel(Object& screen, UIManager& ui) {
  Theme theme = GameTheme();
  theme.scrim = kDuskAbove;
  Object& panel = Scrim(screen, "RewardPanel", theme);
  panel.Get<Image>()->bottomColor = kDuskBelow;
  Clouds(panel);
  RewardUIController& gift = panel.Add<RewardUIController>();
  gift.sunburst = Sunburst(panel);
  gift.congratsText = Congratulations(panel);
  Prize(panel, gift);
  // Shares the stage with the prize, and is added after it so as to cover it until the box bursts.
  gift.animatedGiftBox = GiftBox(panel);

  Button& close = ToyButton(panel, "CloseReward", Place::Centered(kMainButtonSize, {0, -480}), {Tr("OK")}, theme);
  Wire(close, ui, &UIManager::HideRewardUI);
  panel.Add<CloseGuard>().close = close;
  // Stays hidden until it is switched on through the handle in rewardUI.
  panel.SetActive(false);
  ui.rewardUI = panel;
}

}  // namespace GrandTumble::layout
