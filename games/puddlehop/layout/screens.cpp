/*
 * Builds the canvases of both scenes and connects their controls to the code that acts on them.
 * GameScreens adds the UIManager first; the HUD, the menu, the coin counter and the gift panel
 * then store their widgets in its fields, and the menu's buttons call its methods. Title, result
 * and the two sliding button groups share one menu object. StoreScreen connects a ready-made store
 * layout to a CharacterScroller in the same way.
 */
#include "games/puddlehop/layout/screens.h"

#include "engine/ui/press_guard.h"
#include "games/puddlehop/layout/skins.h"
#include "games/puddlehop/layout/style.h"
#include "games/puddlehop/layout/tuning.h"
#include "games/puddlehop/menus/ui_manager.h"
#include "games/puddlehop/run/score_manager.h"
#include "hub/core/layout/game_pieces.h"
#include "kits/controls/controls.h"
#include "kits/skins/store_screen.h"

namespace PuddleHop::layout {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

constexpr float kTitleDrop = 230;
constexpr float kHintDrop = 480;

// One button and the gap after it, so slot 2 starts two pitches from the left.
constexpr float kButtonPitch = kIconButtonSize.x + 24;
// Room for three slots. The services group fills them all, the settings group two.
constexpr Vec2 kGroupSize{3 * kButtonPitch, kIconButtonSize.y};
// Left by the whole width and two margins more, which takes the group out past the edge it hangs
// from.
constexpr Vec2 kGroupAway{-kGroupSize.x - 2 * kMargin, 0};
constexpr float kGroupSeconds = 0.25f;

constexpr float kResultDrop = 70;  // clear of the button groups
constexpr float kOffersHeight = 180;
constexpr Vec2 kGiftButtonSize{310, 144};
constexpr Vec2 kVideoButtonSize{374, 144};

constexpr Vec2 kGiftPanelSize{708, 424};
constexpr Vec2 kGiftPanelPlace{0, 128};
constexpr float kSunburstSize = 380;

// Fills the result card in whenever it is shown.
class Result : public Component {
 public:
  explicit Result(kits::GameOverCard card) : card_(std::move(card)) {}

 private:
  // The scores are read at the moment the card is enabled, so they have to be final before its
  // root is switched on.
  void OnEnabled() override {
    const ScoreManager& score = *ScoreManager::Instance;
    card_.Show(score.Score(), score.BestScore(), score.HasNewBestScore());
  }

  kits::GameOverCard card_;
};

// Gives a button the click sound as well as its own action. The handler may be a UIManager method
// or a lambda. The button's object is returned, so that a caller can store or animate it.
template <class Handler>
Object& Wire(Button& button, UIManager& ui, Handler handler) {
  button.clicked.Add(ui, &UIManager::PlayButtonSound);
  button.clicked.Add(ui, handler);
  return button.Owner();
}

void Hud(Object& canvas, UIManager& ui) {
  Object& area = PlayArea(canvas);
  ui.gameplayUI = area;
  ui.scoreTxt = kits::BigScore(area, GameTheme());
  ui.bestScoreTxt = kits::CoinCounter(area, anchor::kTopLeft, icon::kCrown);

  // CoinCounter hands back only its text, so the whole counter is reached through the parent. The
  // line that tints the icon relies on the picture being the first child.
  Object& best = *ui.bestScoreTxt->Owner().Parent();
  best.name = "Best";
  best.Child(0)->Get<Image>()->color = kGold;
}

void TitleScreen(Object& menu, UIManager& ui) {
  Object& area = PlayArea(menu);
  ui.playBtn = area;
  kits::GameTitle(area, Tr("PUDDLEHOP"), GameTheme(), kTitleDrop);
  Box& hint = *kits::HowToPlay(area, Tr("PUDDLEHOP_HOW")).Owner().Parent()->Get<Box>();
  // Assigns only the Place part of the Box and leaves its other members alone. Passing hint.size
  // keeps the size that HowToPlay gave it.
  static_cast<Place&>(hint) = Place::Against(anchor::kTop, {0, -kHintDrop}, hint.size);

  const Place low = Place::At(anchor::kBottom, {0, kMainButtonSize.y / 2}, kMainButtonSize);
  Button& play = ToyButton(area, "Play", low, {Tr("PLAY"), icon::kPlay, kGoldTone}, GameTheme());
  kits::Breathe(Wire(play, ui, &UIManager::PlayBtn), 0.03f);
}

void Offers(Object& row, UIManager& ui) {
  const Place left = Place::Against(anchor::kBottomLeft, {0, 0}, kGiftButtonSize);
  // The key makes room for the text that it is built with.
  Button& gift = ToyButton(row, "DailyReward", left, {"5:59:59", icon::kGift, kGoldTone}, GameTheme());
  Wire(gift, ui, &UIManager::DailyRewardBtn);
  ui.dailyRewardBtn = gift;
  // UIManager holds the label as well as the button, so it can change the text without searching
  // for it.
  ui.rewardText = KeyOf(gift).label;
  hub::NewRewardButton(row, Place::Against(anchor::kBottomRight, {0, 0}, kVideoButtonSize), tuning::kVideoCoins);
}

void ResultCard(Object& menu, UIManager& ui) {
  // The extra 180 units become the row card.extra, which Offers fills with buttons 144 high.
  const kits::GameOverCard card =
      kits::NewGameOverCard(menu, GameTheme(), {.home = false, .extraHeight = kOffersHeight});
  card.card->Get<Box>()->offset.y = -kResultDrop;
  card.root->Add<Result>(card);
  card.root->SetActive(false);
  // UIManager knows the whole card as restartBtn. Switching that object on shows the card, and
  // Result then fills in the numbers.
  ui.restartBtn = card.root;
  // RestartBtn needs a delay, which a plain method pointer cannot carry. The lambda refers to ui,
  // which lives on the canvas that holds this button.
  Wire(*card.playAgain, ui, [&ui] { ui.RestartBtn(tuning::kRestartDelay); });
  Offers(*card.extra, ui);
}

// Slides in from the left and out again.
Animator& ButtonGroup(Object& area, std::string name, const std::string& show, const std::string& hide) {
  Object& group = NewBox(area, std::move(name), Place::Against(anchor::kTopLeft, kGroupAway, kGroupSize));
  const Handle<Box> box = group.Get<Box>();
  Animator& animator = group.Add<Animator>();
  // The group waits outside until 0.125 seconds and arrives at 0.375, while hiding takes 0.125.
  // When one group replaces the other, the old one has gone before the new one moves.
  animator.Add(
      Clip(show).Offset(box, {{kGroupSeconds / 2, kGroupAway}, {kGroupSeconds * 1.5f, Vec2(0), Ease::OutCubic}}));
  animator.Add(Clip(hide).Offset(box, {{0, Vec2(0)}, {kGroupSeconds / 2, kGroupAway, Ease::InQuad}}));
  animator.Add(Clip("Away").Offset(box, {{0, kGroupAway}}));
  animator.defaultState = "Away";
  return animator;
}

Button& GroupButton(Animator& group, int slot, std::string name, const Face& face) {
  const Place place = Place::Against(anchor::kLeft, {kButtonPitch * static_cast<float>(slot), 0}, kIconButtonSize);
  return ToyButton(group.Owner(), std::move(name), place, face, GameTheme());
}

void ServicesButtons(Object& area, UIManager& ui) {
  // The clip names are read from the UIManager's fields instead of being repeated here, so the two
  // stay in step.
  Animator& group = ButtonGroup(area, "ServicesButtons", ui.servicesBtns_Show, ui.servicesBtns_Hide);
  // Replaces "Away", so this group slides in by itself at the start. The settings group keeps
  // "Away" and waits to be called.
  group.defaultState = ui.servicesBtns_Show;
  ui.servicesAnim = group;
  Wire(GroupButton(group, 0, "Settings", {.icon = icon::kSettings}), ui, &UIManager::SettingBtn);
  Wire(GroupButton(group, 1, "Challenges", {.icon = icon::kTrophy}), ui, &UIManager::ChallengeButton);
  Wire(GroupButton(group, 2, "Store", {.icon = icon::kShop}), ui, &UIManager::CharacterBtn);
}

void SettingsButtons(Object& area, UIManager& ui) {
  Animator& group = ButtonGroup(area, "SettingsButtons", ui.settingBtns_Show, ui.settingBtns_Hide);
  ui.settingAnim = group;
  Wire(GroupButton(group, 0, "SettingsBack", {.icon = icon::kBack}), ui, &UIManager::BackBtn);
  const Face on{.icon = icon::kSoundOn, .tone = GameTheme().brand};
  // Both sound buttons sit in slot 1 and call the same toggle. UIManager gets both objects, so
  // that it can show one in place of the other.
  ui.soundOnBtn = Wire(GroupButton(group, 1, "SoundOn", on), ui, &UIManager::ToggleSound);
  ui.soundOffBtn = Wire(GroupButton(group, 1, "SoundOff", {.icon = icon::kSoundOff}), ui, &UIManager::ToggleSound);
}

void Menu(Object& canvas, UIManager& ui) {
  Object& menu = NewBox(canvas, "Menu", Place::Fill());
  // Title, result and button groups all hang from this object, so switching it shows or hides them
  // together.
  ui.gameOverUI = menu;
  menu.Add<PressGuard>();  // it comes back with the result, against the taps of the run that has just ended
  TitleScreen(menu, ui);
  ResultCard(menu, ui);

  Object& area = PlayArea(menu);
  ServicesButtons(area, ui);
  SettingsButtons(area, ui);
}

// Covers the result's numbers, and leaves its buttons free.
void GiftPanel(Object& canvas, UIManager& ui) {
  // A copy, so the darker card stays with this panel.
  Theme theme = GameTheme();
  theme.card.fill = kDeep;
  Object& panel = Panel(canvas, "GiftPanel", Place::Centered(kGiftPanelSize, kGiftPanelPlace), theme);
  RewardedCoinsController& gift = panel.Add<RewardedCoinsController>();
  ui.rewardedCoinsControl = gift;

  const Vec2 coinPlace{-150, 8};
  const Place behindCoin = Place::Centered(Vec2(kSunburstSize), coinPlace);
  // The sunburst has the same centre as the coin and is made before it, so that it lies behind.
  gift.sunbrust = Picture(panel, "Sunburst", behindCoin, "kits/sunburst", kGold).Owner();
  EaseIn(*gift.sunbrust, 0.3f);
  Picture(panel, "Coin", Place::Centered({190, 190}, coinPlace), icon::kGoldCoin);
  Label(panel, "Caption", Place::Centered({310, 70}, {170, 105}), Tr("PUDDLEHOP_GIFT"), kLagoon);
  gift.coinTxt = Title(panel, "Count", Place::Centered({310, 200}, {170, -25}), "0", kWhite, 190);
  panel.SetActive(false);
}

}  // namespace

void GameScreens() {
  Object& canvas = NewCanvas("Screens").Owner();
  // The builders below write to this object, and ServicesButtons and SettingsButtons also read
  // clip names from it, so it comes first.
  UIManager& ui = canvas.Add<UIManager>();
  Hud(canvas, ui);
  Menu(canvas, ui);
  ui.reviveUI = NewBox(canvas, "OwnRevive", Place::Fill());
  // Placed on the canvas and not in the menu, so the coins do not vanish with the menu.
  ui.coinsTxt = kits::CoinCounter(PlayArea(canvas));
  GiftPanel(canvas, ui);
}

void StoreScreen(CharacterScroller& scroller) {
  const kits::StoreScreen store = kits::NewStoreScreen(NewCanvas("Screens").Owner(), GameTheme(), false);
  scroller.SetControls(store.controls);
  store.back->clicked.Add(scroller, &CharacterScroller::BackBtn);
  store.controls.selectButon->clicked.Add(scroller, &CharacterScroller::SelectBtn);
  store.controls.unlockButton->clicked.Add(scroller, &CharacterScroller::UnlockBtn);
  // The lambda looks the skin up at each call, so the name follows the scroller. It holds the
  // scroller by reference, so the scroller has to outlive it.
  kits::Follow(*store.skinName, [&scroller] { return SkinTitle(scroller.CurrentSkin().characterSequenceNumber); });
}

}  // namespace PuddleHop::layout
