/*
 * Builds what lies over a run: the touch area, score, ammo, praises, challenge popup, pause dialog
 * and the two end screens, and apart from these the wallet counter. NewRunScreens makes them from
 * back to front and stores the texts and objects in Score, Dead and Coroutines as it goes. The
 * order matters twice: later children lie over earlier ones, and the reward screen and the score
 * take over fields of Dead that the dead screen has just filled. The caller must have set
 * dead.coroutines before.
 */
#include "games/pistolspin/layout/run_screens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/press_guard.h"
#include "games/pistolspin/challenges/challenges.h"
#include "games/pistolspin/layout/backdrop.h"
#include "games/pistolspin/layout/style.h"
#include "games/pistolspin/pistol/ammo.h"
#include "games/pistolspin/pistol/feedback.h"
#include "games/pistolspin/pistol/finger_input.h"
#include "games/pistolspin/run/main_menu.h"
#include "games/pistolspin/shop/wallet.h"
#include "hub/core/language/tr.h"
#include "hub/look/look.h"
#include "kits/controls/controls.h"

namespace PistolSpin {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

// Shared by the pause fade, the veils and the clips that fade them, so that a veil ends or starts
// at its own alpha.
constexpr float kDimAlpha = 0.7f;

// Added to the canvas before everything else, so that the buttons made later lie over it and a tap
// on them doesn't fire.
void AddFireArea(Object& canvas, Coroutines& coroutines) {
  Object& area = NewBox(canvas, "FireArea", Place::Fill());
  FingerInput& finger = area.Add<FingerInput>();
  Button& touch = area.Add<Button>();
  // A press goes both to the pistol's input and to the coroutines, while the release matters to
  // the finger alone.
  touch.pressed.Add(finger, &FingerInput::FingerDown);
  touch.pressed.Add(coroutines, &Coroutines::ResumeClick);
  touch.released.Add(finger, &FingerInput::FingerUp);
}

void AddDangerGlow(Object& canvas) {
  Image& glow = NewImage(canvas, "Glow", Place::Fill(), {.art = GameArt("danger"), .color = kWhite.WithAlpha(0)});
  // Jumps to full strength and dies away. Between two plays the glow is transparent, as it was
  // made.
  glow.Owner().Add<Animator>().Add(Clip("ScreenDangerGlow").Alpha(glow, {{0, 1}, {0.45f, 0}}));
  glow.Owner().Add<ScreenGlow>();
}

void AddAmmoDisplay(Object& area) {
  constexpr float kIconPitch = 46;
  Image& belt = Card(area, "Ammo", Place::Against(anchor::kBottom, {0, 0}, {650, 124}), kPaper);
  belt.lip = 10;
  Object& count = Title(belt.Owner(), "Count", Place::Centered({110, 100}, {-240, 6}), "", kInk, 76).Owner();
  // The ribbon is a child of the count, which sits 240 left of the belt's middle. Its own 240 to
  // the right cancels that, so it is centred above the belt.
  Object& warning =
      Ribbon(count, "Warning", Place::Centered({340, 88}, {240, 118}), Tr("PISTOLSPIN_LOW_AMMO"), kStopTone);
  kits::Breathe(warning, 0.08f, 0.5f);
  Object& icons = NewBox(count, "Icons", Place::Centered({0, 0}, {92, 0}));
  for (int i = 0; i < Ammo::kIcons; ++i) {
    // With 34 wide icons at a pitch of 46, the gap is 12. The box starts 92 right of the count, so
    // the third icon is at 92 + 2 * 46 = 184 from it.
    const Place place = Place::Centered({34, 76}, {kIconPitch * static_cast<float>(i), 0});
    Picture(icons, "Bullet", place, ResourcePath("ammo_icon"));
  }
  // Added after the warning and the icons, so that they exist as children when Ammo begins.
  count.Add<Ammo>();
}

// The praises fill the same banner, one over the other, and start transparent. Each has its own
// group, sound and animator, so one can play without touching the rest.
void AddPraise(Object& banners, std::string_view key, Color color) {
  Text& text = Outlined(Title(banners, "Praise", Place::Fill(), Tr(key), color, 104), kNight);
  Object& object = text.Owner();
  Group& group = object.Add<Group>();
  group.alpha = 0;
  Speaker& sound = AddSound(object, "vertical");
  object.Add<Animator>().Add(Clip("VerticalShot")
                                 .Scale(object, {{0, 0.4f}, {0.2f, 1, Ease::OutBack}})
                                 .Alpha(group, {{0.6f, 1}, {0.85f, 0}})
                                 .Call(0, [&sound] { sound.Play(); }));
}

void AddPraises(Object& area) {
  Object& banners = NewBox(area, "VerticalShots", Place::Centered({900, 160}, {0, 160}));
  AddPraise(banners, "PISTOLSPIN_PERFECT", kBrass);
  AddPraise(banners, "PISTOLSPIN_STRAIGHT_UP", kMint);
  AddPraise(banners, "PISTOLSPIN_SHARP", kAzure);
  banners.Add<VerticalShot>();
}

// It appears with a fade of 0.17 seconds and a spring of 0.25, with the sound from the start. The
// fade out changes the alpha alone and leaves the object active. It is switched off here as the
// last step, with its parts in place.
Object& NewChallengePopup(Object& area) {
  Object& popup = Card(area, "ChallengePopup", Place::At(anchor::kTop, {0, -410}, {860, 210}), kSteel).Owner();
  Title(popup, "Text", Place::Centered({780, 70}, {0, 54}), "", kWhite, 50);
  AddStars(popup, 90, -30);
  Group& group = popup.Add<Group>();
  group.alpha = 0;
  Speaker& sound = AddSound(popup, "star");
  Animator& animation = popup.Add<Animator>();
  animation.Add(Clip("ChallengeGameFadeIn")
                    .Alpha(group, {{0, 0}, {0.17f, 1}})
                    .Scale(popup, {{0, 0.7f}, {0.25f, 1, Ease::OutBack}})
                    .Call(0, [&sound] { sound.Play(); }));
  animation.Add(Clip("ChallengeGameFadeOut").Alpha(group, {{0, 1}, {0.15f, 0}}));
  popup.Add<ChallengeGame>();
  popup.SetActive(false);
  return popup;
}

PauseMenu& NewPausePanel(Object& canvas, Object& area, MainMenu& menu, Animator& cover) {
  // Made before the dialog, so that it dims the run and not the dialog.
  Animator& dim = NewFade(canvas, "PauseFade", kDimAlpha, 0.2f);
  const kits::PauseDialog dialog = kits::NewPauseDialog(canvas, {}, OverFadeTheme());
  dialog.root->SetActive(false);
  PauseMenu& pause = dialog.root->Add<PauseMenu>();
  pause.cameraMovement = menu.cameraMov;
  pause.fade = dim;
  pause.fadeRestart = cover;
  // Resume has two listeners, the panel and the main menu, just as the pause button below has.
  // Connect both when adding another way in or out, or the panel and the menu will disagree about
  // the state of the run.
  dialog.resume->clicked.Add(pause, &PauseMenu::Resume);
  dialog.resume->clicked.Add(menu, &MainMenu::PauseGame);
  dialog.home->clicked.Add(pause, &PauseMenu::Menu);

  const Place corner = Place::Against(anchor::kTopLeft, {0, 0}, kIconButtonSize);
  // The button belongs to the play area and fades in with the score, while the dialog hangs on the
  // canvas itself.
  Button& button = ToyButton(area, "Pause", corner, {.icon = icon::kPause}, GameTheme());
  button.clicked.Add(pause, &PauseMenu::Pause);
  button.clicked.Add(menu, &MainMenu::BlockEscape);
  return pause;
}

// Dims the run and stops its touches.
Image& NewEndScreen(Object& canvas, std::string name) {
  Image& veil = NewImage(canvas, std::move(name), Place::Fill(), {.color = kNight.WithAlpha(kDimAlpha)});
  // The veil covers the whole canvas, so it catches the touches that would otherwise reach the
  // fire area below.
  veil.takesTouches = true;
  veil.Owner().SetActive(false);
  veil.Owner().Add<PressGuard>();  // against the taps of the run that has just ended
  return veil;
}

void AddDeadScreen(Object& canvas, Dead& dead, Animator& cover) {
  Image& veil = NewEndScreen(canvas, "DeadMenu");
  Object& screen = veil.Owner();
  AddNightView(screen);
  Speaker& sound = AddSound(screen, "game_over");
  // The sound hangs on the clip, so activating the screen without playing "FadeIn" stays silent.
  screen.Add<Animator>().Add(
      Clip("FadeIn").Alpha(veil, {{0, 0}, {0.25f, kDimAlpha}}).Call(0, [&sound] { sound.Play(); }));
  DeadMenu& menu = screen.Add<DeadMenu>();
  menu.fade = cover;
  menu.coroutines = dead.coroutines;

  // Without a home button the card has one way on, the play-again button, which is renamed and
  // connected to Continue.
  const kits::GameOverCard card = kits::NewGameOverCard(screen, OverFadeTheme(), {.home = false});
  card.playAgain->Owner().name = "Continue";
  KeyOf(*card.playAgain).label->text = Tr("CONTINUE");
  card.playAgain->clicked.Add(menu, &DeadMenu::Continue);
  // Dead gets its screen here, and AddRewardScreen reads this field, so it must run afterwards.
  dead.deadMenu = screen;
  dead.deadScoreTxt = card.score;
  dead.deadHighScoreTxt = card.best;
  dead.recordBadge = card.newBest;
}

// Returns the empty amount for the caller to keep. Inside the 708 wide pill the caption ends at
// -20, the amount spans -5 to 225 and the coin starts at 243, so a wider amount would run into its
// neighbours.
Text& NewRewardRow(Object& card, float y, std::string caption, Tone tone) {
  Object& row = Pill(card, "Row", Place::At(anchor::kTop, {0, y}, {708, 130}), tone.fill).Owner();
  Title(row, "Caption", Place::Centered({280, 100}, {-160, 0}), std::move(caption), tone.text, 56).align = Align::Left;
  Text& amount = Title(row, "Amount", Place::Centered({230, 110}, {110, 0}), "", tone.text, 84);
  amount.align = Align::Right;
  Picture(row, "Coin", Place::Centered({84, 84}, {285, 0}), icon::kGoldCoin);
  return amount;
}

void AddRewardScreen(Object& canvas, Dead& dead) {
  Object& screen = NewEndScreen(canvas, "RewardMenu").Owner();
  // Plays when the screen is activated, whereas the dead screen has its sound in a clip.
  AddSound(screen, "star").playsOnEnable = true;
  // Clears the veil alone; the dialog in front of it isn't faded by this clip.
  screen.Add<Animator>().Add(Clip("FadeOut").Alpha(screen.Get<Image>(), {{0, kDimAlpha}, {0.5f, 0}}));
  RewardMenu& menu = screen.Add<RewardMenu>();
  menu.deadMenu = dead.deadMenu;

  const kits::Dialog dialog = kits::NewDialog(screen, "Reward", Tr("PISTOLSPIN_REWARD"), 1040, OverFadeTheme());
  Object& card = *dialog.card;
  Picture(card, "Hoard", Place::At(anchor::kTop, {0, -240}, {440, 275}), ResourcePath("hoard"));
  menu.earnedTxt = NewRewardRow(card, -470, Tr("PISTOLSPIN_EARNED"), {kSlate, kBrass});
  // The caption is plain text and takes no part in the sum, so a change of the factor must be made
  // here too.
  menu.multipliedTxt = NewRewardRow(card, -620, "×8", {kMist, kMuted});
  kits::Confetti(card, Place::At(anchor::kTop, {0, 0}, {0, 0}));
  kits::NewButtonRow(card, {"Claim", {Tr("PISTOLSPIN_CLAIM")}}, {}, GameTheme())
      .main->clicked.Add(menu, &RewardMenu::Claim);
  dead.rewardMenu = screen;
}

}  // namespace

RunScreens NewRunScreens(MainMenu& menu, Score& score, Dead& dead) {
  // On its own canvas, because the game canvas starts inactive and would hide the cover with it.
  // The pause menu, the dead menu and the score share this one cover.
  Animator& cover = NewFade(NewCanvas("Cover", kCoverSheet).Owner(), "RestartFade", 1, 0.4f);
  Object& canvas = NewCanvas("GameCanvas", kGameSheet).Owner();
  canvas.SetActive(false);
  AddFireArea(canvas, *dead.coroutines);
  AddDangerGlow(canvas);

  Object& area = PlayArea(canvas);
  Animator& fade = area.Add<Animator>();
  // Brings the play area from transparent to opaque and calls PauseGame as it starts, the same
  // call that the resume button makes.
  fade.Add(Clip("FadeOut").Alpha(area.Add<Group>(), {{0, 0}, {0.25f, 1}}).Call(0, [&menu] { menu.PauseGame(); }));
  score.scoreTxt = kits::BigScore(area, GameTheme());
  // Score and Dead hold the same text, so what either writes is what the player sees.
  score.highScoreTxt = dead.highScoreTxt = Outlined(kits::ScoreCaption(area, "", kBrass), kNight);
  AddAmmoDisplay(area);
  AddPraises(area);
  Object& popup = NewChallengePopup(area);

  PauseMenu& pause = NewPausePanel(canvas, area, menu, cover);
  dead.coroutines->pausePanel = pause.Owner();
  AddDeadScreen(canvas, dead, cover);
  AddRewardScreen(canvas, dead);
  // These copies come after AddDeadScreen, which sets the fields; before it they would be empty.
  score.deadScoreTxt = dead.deadScoreTxt;
  score.deadHighScoreTxt = dead.deadHighScoreTxt;
  score.fader = cover.Owner();
  return {canvas, popup, fade, pause};
}

void NewWalletDisplay() {
  Object& count = kits::CoinCounter(PlayArea(NewCanvas("WalletCanvas", kWalletSheet).Owner())).Owner();
  // Scales the parent of the count, so that the whole counter swells to 1.35 and bounces back, not
  // just the number. The Wallet is added last, beside the animator and the speaker on the same
  // object.
  count.Add<Animator>().Add(
      Clip("CoinBlast").Scale(count.Parent(), {{0, 1}, {0.1f, 1.35f}, {0.5f, 1, Ease::OutBounce}}));
  AddSound(count, "coin_blast");
  count.Add<Wallet>();
}

}  // namespace PistolSpin
