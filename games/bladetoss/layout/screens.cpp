/*
 * Builds the main scene's canvas, with the display of a run and the menu, and also the blade
 * counter's icon and the curtain. One UIManager ties it together: the helpers store handles to
 * what they make in its fields, and the buttons call its methods. Texts that are left empty here
 * have their fields there too, to be filled in later. The menu's purse reads the count and the
 * panel that Display has stored, so both must be set before its first frame.
 */
#include "games/bladetoss/layout/screens.h"

#include "engine/animation/tween.h"
#include "engine/ui/arrangement.h"
#include "engine/ui/canvas.h"
#include "engine/ui/press_guard.h"
#include "games/bladetoss/layout/style.h"
#include "games/bladetoss/layout/tuning.h"
#include "games/bladetoss/run/game_manager.h"
#include "hub/core/language/tr.h"
#include "hub/core/layout/game_pieces.h"
#include "hub/look/look.h"
#include "kits/controls/controls.h"

namespace BladeToss {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

constexpr Vec2 kMenuSize{984, 1504};
constexpr Vec2 kRowButtonSize{190, 156};
constexpr Vec2 kBladeIconSize{112, 48};
constexpr float kRowSeconds = 0.22f;
constexpr float kOffScreen = 1100;
constexpr float kCurtainSeconds = 0.3f;
constexpr float kEmblemTurnSeconds = 24;
constexpr char kShowClip[] = "Show";
constexpr char kHideClip[] = "Hide";

// Keeps the balance in sight under the menu, and while the reward coins fly.
class MenuPurse : public Component {
 public:
  MenuPurse(UIManager& ui, Text& count) : ui_(ui), count_(count) {}

 private:
  // The text is copied from the display's count and not worked out anew, so the two cannot
  // disagree. This pill shows just while the display is off. The component sits on the frame and
  // not on the pill, so it goes on running while the pill is hidden and can bring it back.
  void OnLateFrame() override {
    count_->text = ui_->coinsTxt->text;
    count_->Owner().Parent()->SetActive(!ui_->gameplayUI->IsActive());
  }

  Handle<UIManager> ui_;
  Handle<Text> count_;
};

// The sound comes with the press and the handler with the click. The theme is the silent one, or
// its own click would be heard on top of PlayButtonSound. A handler can be a method of UIManager
// or a lambda without arguments.
template <class Handler>
Button& MenuButton(UIManager& ui, Object& parent, std::string name, const Place& place, const Face& face,
                   Handler handler) {
  Button& button = ToyButton(parent, std::move(name), place, face, SilentTheme());
  button.pressed.Add(ui, &UIManager::PlayButtonSound);
  button.clicked.Add(ui, handler);
  return button;
}

void BossBanner(UIManager& ui, Object& area) {
  Object& banner = Ribbon(area, "Boss", Place::At(anchor::kTop, {0, -50}, {760, 124}), "", kStopTone);
  for (const Vec2 side : {anchor::kLeft, anchor::kRight}) {
    // Each crown is moved towards the middle: 76 to the right from the left edge, 76 to the left
    // from the right one.
    const float inwards = side == anchor::kLeft ? 76 : -76;
    Picture(banner, "Crown", Place::At(side, {inwards, 8}, {68, 68}), icon::kCrown, kGold);
  }
  ui.bossFightUI = banner;
  // The text is found by its name, so the ribbon has to hold a child called "Label".
  ui.bossNameTxt = banner.FindChild("Label")->Get<Text>();
}

// The icons pile up from the bottom of a box 800 high. Each is 48 high with a gap of 4, so 15 of
// them take 776 and fit, while 16 would take 828.
void BladeCounter(UIManager& ui, Object& area) {
  Object& counter = NewBox(area, "BladeCounter", Place::Against(anchor::kBottomLeft, {0, 0}, {kBladeIconSize.x, 800}));
  Column& column = counter.Add<Column>();
  column.alignment = anchor::kBottom;
  column.spacing = Vec2(4);
  ui.knifeCountUI = counter;
}

void Display(UIManager& ui) {
  Object& root = NewBox(ui.Owner(), "Gameplay", Place::Fill());
  ui.gameplayUI = root;
  Object& area = PlayArea(root);
  ui.stateTxt = Outlined(Title(area, "Stage", Place::At(anchor::kTop, {0, -46}, {440, 110}), "", kCream, 92), kNight);
  ui.stateUI = ui.stateTxt->Owner();
  ui.coinsTxt = Purse(area);
  // Purse returns the text; the pill around it is the text's parent, so this handle covers the
  // whole counter.
  ui.coinUI = ui.coinsTxt->Owner().Parent();
  BossBanner(ui, area);
  BladeCounter(ui, area);

  // From the title there is nothing to hide, only a cut to soften.
  const float alpha = GameManager::IsRestart() ? 1 : 0.4f;
  ui.gameplayPanel = NewImage(root, "Fade", Place::Fill(), {.color = kNight.WithAlpha(alpha)});
}

void Headings(UIManager& ui, Object& menu) {
  ui.gameNameTxt = kits::GameTitle(menu, Tr("BLADETOSS"), GameTheme(), 100);

  Text& best = Title(menu, "HighestStage", Place::At(anchor::kTop, {0, -356}, {900, 90}), "", kGold, 68);
  ui.highestStateTxt = Outlined(best, kNight);
  const Place above = Place::At(anchor::kTop, {0, 98}, {900, 160});
  // The words are a child of the record's text, so they are shown, hidden and moved along with it.
  Outlined(Title(best.Owner(), "GameOver", above, Tr("GAME_OVER"), kCream, 132), kNight);
}

void Emblem(Object& menu) {
  Object& emblem = Picture(menu, "Emblem", Place::Centered({630, 630}, {0, 46}), "bladetoss/emblem").Owner();
  // A turn of 360 degrees ends as it began, and the linear pace keeps the emblem from slowing down
  // where one round meets the next.
  TurnBy(emblem, {0, 0, -360}, kEmblemTurnSeconds).Ease(Ease::Linear).Repeat();
}

// Play and Restart stand in the very same place, so only one of them should be on at a time.
// Restart goes through a lambda because RestartBtn wants a delay, which a click does not supply.
void MainButtons(UIManager& ui, Object& menu) {
  const Place place = Place::Against(anchor::kBottom, {0, 190}, kMainButtonSize);
  const auto restart = [&ui] { ui.RestartBtn(tuning::kRestartDelay); };
  ui.playBtn = MenuButton(ui, menu, "Play", place, {Tr("PLAY"), icon::kPlay}, &UIManager::PlayBtn).Owner();
  ui.restartBtn = MenuButton(ui, menu, "Restart", place, {Tr("RESTART"), icon::kRestart}, restart).Owner();

  // The key makes room for the text that it is built with.
  const Place corner = Place::Against(anchor::kTopLeft, {0, 0}, {380, kTouch});
  const Face gift{"5:59:59", icon::kGift, kGoldTone};
  ui.dailyRewardBtn = MenuButton(ui, menu, "DailyReward", corner, gift, &UIManager::DailyRewardBtn);
  ui.dailyRewardText = KeyOf(*ui.dailyRewardBtn).label;
}

// A row along the menu's bottom that slides in from one side and out to it again.
Object& SlidingRow(Object& menu, std::string name, float side, bool shownAtFirst) {
  // The animator belongs to the holder, which stays on, because the clips switch the row itself
  // off.
  Object& holder = NewBox(menu, std::move(name), Place::BottomBar(kRowButtonSize.y));
  Object& row = NewBox(holder, "Row", Place::Fill());
  const Handle<Box> box = row.Get<Box>();
  const Vec2 here{0, 0};
  // A side of -1 hides the row to the left, 1 to the right. The 1100 is more than the menu's width
  // of 984, so nothing of the row is left inside it.
  const Vec2 away{side * kOffScreen, 0};

  Animator& animator = holder.Add<Animator>();
  // Show switches the row on before it moves, and Hide switches it off only after the 0.22 seconds
  // of its slide, so both movements can be seen.
  animator.Add(Clip(kShowClip).Switch(0, row, true).Offset(box, {{0, away}, {kRowSeconds, here, Ease::OutCubic}}));
  animator.Add(
      Clip(kHideClip).Offset(box, {{0, here}, {kRowSeconds, away, Ease::OutCubic}}).Switch(kRowSeconds, row, false));
  animator.defaultState = "Rest";
  // The default state puts the row where it belongs before either clip has been asked for: in
  // place and on, or 1100 aside and off.
  animator.Add(Clip(animator.defaultState).Switch(0, row, shownAtFirst).Offset(box, {{0, shownAtFirst ? here : away}}));
  return row;
}

void ServiceButtons(UIManager& ui, Object& menu) {
  Object& row = SlidingRow(menu, "Services", -1, /*shownAtFirst=*/true);
  // SlidingRow returns the inner row, so the animator is looked for upwards, on its holder.
  ui.servicesAnim = row.GetInParents<Animator>();
  ui.servicesBtns_Show = kShowClip;
  ui.servicesBtns_Hide = kHideClip;

  const auto against = [](Vec2 side) { return Place::Against(side, {0, 0}, kRowButtonSize); };
  MenuButton(ui, row, "Shop", against(anchor::kLeft), {.icon = icon::kShop}, &UIManager::CharacterBtn);
  // With a button of 190 at either edge, this one of 520 brings the row to 900 of the menu's 984,
  // which leaves a gap of 42 on each side of it.
  hub::NewRewardButton(row, Place::Centered({520, kRowButtonSize.y}), tuning::kVideoCoins);
  MenuButton(ui, row, "Settings", against(anchor::kRight), {.icon = icon::kSettings}, &UIManager::SettingBtn);
}

void SettingButtons(UIManager& ui, Object& menu) {
  Object& row = SlidingRow(menu, "Switches", 1, /*shownAtFirst=*/false);
  ui.settingAnim = row.GetInParents<Animator>();
  ui.settingBtns_Show = kShowClip;
  ui.settingBtns_Hide = kHideClip;

  // Columns are counted from the middle, so -1, 0 and 1 stand side by side. The on and off buttons
  // of a switch share a column and a handler: they are two faces of one key, and one of them is to
  // be shown at a time.
  const auto add = [&](std::string name, float column, const Face& face, void (UIManager::*handler)()) -> Object& {
    const Place place = Place::Centered(kRowButtonSize, {column * (kRowButtonSize.x + kGap), 0});
    return MenuButton(ui, row, std::move(name), place, face, handler).Owner();
  };
  add("Back", -1, {.icon = icon::kBack}, &UIManager::BackBtn);
  ui.soundOnBtn = add("SoundOn", 0, {.icon = icon::kSoundOn, .tone = kGoldTone}, &UIManager::ToggleSound);
  ui.soundOffBtn = add("SoundOff", 0, {.icon = icon::kSoundOff, .tone = kQuietTone}, &UIManager::ToggleSound);
  ui.musicOnBtn = add("MusicOn", 1, {.icon = icon::kMusicOn, .tone = kGoldTone}, &UIManager::ToggleMusic);
  ui.musicOffBtn = add("MusicOff", 1, {.icon = icon::kMusicOff, .tone = kQuietTone}, &UIManager::ToggleMusic);
}

void Menu(UIManager& ui) {
  Object& area = PlayArea(ui.Owner());
  Object& frame = NewBox(area, "Frame", Place::Centered(kMenuSize));
  // The purse hangs on the frame beside the menu, so it does not vanish when the menu is switched
  // off.
  frame.Add<MenuPurse>(ui, Purse(frame));

  Object& menu = NewBox(frame, "Menu", Place::Fill());
  // The same menu serves before the first run and after each one, under the name of gameOverUI.
  ui.gameOverUI = menu;
  EaseIn(menu, 0.92f);
  menu.Add<PressGuard>();  // it comes back at the end of a run, against that run's throws
  Emblem(menu);
  Headings(ui, menu);
  kits::HowToPlay(menu, Tr("BLADETOSS_HOW_TO_PLAY"), 396);
  MainButtons(ui, menu);
  ServiceButtons(ui, menu);
  SettingButtons(ui, menu);
}

}  // namespace

UIManager& NewScreens() {
  UIManager& ui = NewCanvas("Screens").Owner().Add<UIManager>();
  Display(ui);
  Menu(ui);
  return ui;
}

void BladeIcon(Object& object) {
  object.name = "BladeIcon";
  // The size is the one that BladeCounter's column is laid out for.
  object.Add<Box>(Place::Centered(kBladeIconSize));
  object.Add<Image>(Paint{.art = GameArt("counter_blade")});
}

void NewCurtain() {
  Object& sheet = NewCanvas("Curtain", 1).Owner();
  FadeTo(NewImage(sheet, "Cloth", Place::Fill(), {.color = kNight}), 0, kCurtainSeconds).Ease(Ease::InQuad);
  // The sheet goes just as its fade ends, so no clear cloth stays behind over the screen.
  sheet.DestroyAfter(kCurtainSeconds);
}

}  // namespace BladeToss
