/*
 * Builds the settings and gift popups on the menu canvas and connects them to the main menu's
 * buttons. Both use a dialog without a scrim, because the menu's own fade darkens the background.
 * WireSubmenu binds the opening and closing that popups share, and each builder then adds its fade
 * handlers. The components placed on the dialogs receive handles to the parts they will change.
 */
#include "games/pistolspin/layout/submenus.h"

#include "games/pistolspin/challenges/challenge_rules.h"
#include "games/pistolspin/layout/style.h"
#include "games/pistolspin/settings/settings_menu.h"
#include "games/pistolspin/shop/gift.h"
#include "hub/core/language/tr.h"
#include "hub/look/look.h"
#include "kits/controls/controls.h"

namespace PistolSpin {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

struct Switch {
  Button& button;
  Object& on;
  Object& off;
};

Switch NewSwitch(Object& card, const kits::SwitchFace& face, float x) {
  Button& button = SpringButton(card, std::string(face.name), Place::Against(anchor::kTop, {x, -130}, {180, 192}));
  Label(card, "Caption", Place::Against(anchor::kTop, {x, -326}, {240, 70}), Tr(face.captionKey), kMuted, kSmallText);
  // Braces evaluate from left to right, so the On face is created before the Off face. Both are
  // left active here, one over the other, for the settings component to choose between.
  return {button, NewKeyFace(button.Owner(), "On", GameTheme().brand, face.onIcon),
          NewKeyFace(button.Owner(), "Off", {kMist, kMuted}, face.offIcon)};
}

// The gift shakes, on the main menu's button and in the popup.
Clip GiftClip(Object& buttonIcon, Object& box, Image& halo) {
  // Each track ends on the value it began with, so the loop has no jump. The wiggle is over at 0.5
  // seconds and the gift rests while the halo's tint runs on to 1.3.
  const Keyframes<Vec3> wiggle{
      {0, {0, 0, 0}}, {0.1f, {0, 0, 10}}, {0.25f, {0, 0, -10}}, {0.4f, {0, 0, 6}}, {0.5f, {0, 0, 0}}};
  Clip clip("GiftAvailable");
  clip.Euler(buttonIcon, wiggle)
      .Euler(box, wiggle)
      .Tint(halo, {{0, kWhite}, {0.3f, kPrizeGold}, {1, kPrizeGold}, {1.3f, kWhite}})
      .Looping();
  return clip;
}

}  // namespace

// Opening and closing mirror each other: show the popup, fly the buttons out and call EscapeMenu,
// or hide it, fly them in and call EscapeGame. The handlers hold references, so the menu and the
// submenu must outlive both buttons' use.
void WireSubmenu(MainMenu& menu, Object& submenu, Button& open, Button& close) {
  submenu.SetActive(false);
  open.clicked.Add(menu, [&menu, &submenu] {
    submenu.SetActive(true);
    menu.ButtonFlyOut();
    menu.EscapeMenu();
  });
  close.clicked.Add(menu, [&menu, &submenu] {
    submenu.SetActive(false);
    menu.ButtonFlyIn();
    menu.EscapeGame();
  });
}

void AddSettingsMenu(const MainScreen& main) {
  MainMenu& menu = *main.menu;
  const kits::Dialog dialog = kits::NewDialog(*menu.menuCanvas, "SettingsMenu", Tr("SETTINGS"), 710, OverFadeTheme());
  SettingsMenu& settings = dialog.root->Add<SettingsMenu>();
  const Switch sound = NewSwitch(*dialog.card, kits::kSoundSwitch, -130);
  settings.soundsOn = sound.on;
  settings.soundsOff = sound.off;
  sound.button.clicked.Add(settings, &SettingsMenu::Sounds);
  const Switch vibration = NewSwitch(*dialog.card, kits::kVibrationSwitch, 130);
  settings.vibrationOn = vibration.on;
  settings.vibrationOff = vibration.off;
  vibration.button.clicked.Add(settings, &SettingsMenu::Vibrations);

  Button& close = *kits::NewButtonRow(*dialog.card, {"Close", {Tr("CLOSE")}}, {}, GameTheme()).main;
  WireSubmenu(menu, *dialog.root, *main.settings, close);
  main.settings->clicked.Add(menu, &MainMenu::FadeIn);
  close.clicked.Add(menu, &MainMenu::FadeOut);
}

void AddGiftMenu(const MainScreen& main) {
  MainMenu& menu = *main.menu;
  const kits::Dialog dialog =
      kits::NewDialog(*menu.menuCanvas, "GiftMenu", Tr("PISTOLSPIN_GIFT"), 1020, OverFadeTheme());
  Object& card = *dialog.card;
  GiftMenu& gift = dialog.root->Add<GiftMenu>();
  gift.fade = menu.fade->Get<Animator>();
  // The first child of the gift button, whose own first child is shaken by the clip below. A
  // change to how the main screen nests that button must keep both levels.
  gift.giftButton = main.gift->Owner().Child(0);
  const Place middle = Place::At(anchor::kTop, {0, -310}, {440, 440});
  gift.giftHalo = Picture(card, "Halo", middle, ResourcePath("halo"));
  Object& box = Picture(card, "Box", Place::At(anchor::kTop, middle.offset, {330, 330}), ResourcePath("gift")).Owner();
  Label(card, "Worth", Place::At(anchor::kTop, {0, -545}, {700, 70}), Tr("PISTOLSPIN_GIFT_WORTH", GiftMenu::kGiftCoins),
        kMuted);

  const kits::ButtonRow row =
      kits::NewButtonRow(card, {"Claim", {Tr("PISTOLSPIN_CLAIM")}}, {{"Close", {.icon = icon::kClose}}}, GameTheme());
  row.main->clicked.Add(gift, &GiftMenu::Claim);
  WireSubmenu(menu, *dialog.root, *main.gift, *row.others.front());
  main.gift->clicked.Add(menu, &MainMenu::FadeIn);
  // Closing goes through the gift component's FadeOut, where the settings popup calls the menu's
  // directly.
  row.others.front()->clicked.Add(gift, &GiftMenu::FadeOut);

  // The timer has an object of its own because WireSubmenu deactivates the dialog; on the dialog
  // it would be switched off along with it.
  Timer& timer = NewObject("GiftTimer").Add<Timer>();
  timer.giftTimerTxt = Title(card, "Time", Place::At(anchor::kTop, {0, -645}, {700, 120}), "", kInk, 96);
  timer.claim = row.main->Owner();
  // Laid on the Claim button's own box, so the waiting text and the button share one spot.
  timer.getNow = Label(card, "GetNow", *row.main->Get<Box>(), Tr("PISTOLSPIN_GIFT_WAIT"), kMuted, 46).Owner();
  timer.giftButton = gift.giftButton;
  timer.gift = timer.Owner().Add<Animator>();
  timer.gift->Add(GiftClip(*gift.giftButton->Child(0), box, *gift.giftHalo));
}

}  // namespace PistolSpin
