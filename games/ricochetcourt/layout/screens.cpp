/*
 * Builds the interface on one canvas and wires it to the game. Each panel is built from hub and
 * kit parts, its buttons are bound to methods of GlobalGameManager or PauseManager, and its
 * handles are stored in their fields. The clips are added here but played by the manager, so the
 * state names must match the strings it passes to Play.
 */
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "games/ricochetcourt/effects.h"
#include "games/ricochetcourt/layout/scenes.h"
#include "hub/core/language/tr.h"
#include "hub/look/look.h"
#include "kits/controls/controls.h"

namespace RicochetCourt::layout {

using namespace engine;

using namespace hub::look;
using hub::Tr;

namespace {

constexpr Tone kBrand{Color::Hex(0x1C6B2E), kWhite};
constexpr float kSlideSeconds = 0.5f;
constexpr float kPopSeconds = 0.25f;
// Measured down from the top edge, so that the HUD clears the header.
constexpr float kHudLine = -kHeaderHeight - 100;
constexpr float kTitleScale = 0.8f;
constexpr Color kScoreboard = Color::Hex(0x14532A);

// The manager plays the taps.
Theme GameTheme() { return {.brand = kBrand, .action = kGoldTone, .click = {.sound = ""}}; }

// A full-screen sheet with one animation, which slides it between two heights.
Object& Sheet(Object& screen, std::string name, std::string state, float from, float to,
              const std::function<void(float)>& alongside = {}) {
  Object& sheet = NewBox(screen, std::move(name), Place::Fill());
  Clip clip(std::move(state));
  clip.Offset(sheet.Get<Box>(), {{0, Vec2(0, from)}, {kSlideSeconds, Vec2(0, to), Ease::InOutCubic}});
  // Runs twice as long as the slide, so the camera settles half a second after the sheet has gone.
  // GlobalGameManager waits 1.5 seconds before the first layout; a longer glide than that would
  // still be moving when play begins.
  if (alongside) clip.Value({{0, 0}, {2 * kSlideSeconds, 1, Ease::InOutCubic}}, alongside);
  sheet.Add<Animator>().Add(std::move(clip));
  return sheet;
}

Button& IconButton(Object& parent, std::string name, Vec2 point, Vec2 offset, std::string_view art) {
  return ToyButton(parent, std::move(name), Place::At(point, offset, kIconButtonSize), {.icon = art, .tone = kCardTone},
                   GameTheme());
}

// The title stands on a scoreboard over the far half of the pitch, with the two sides' discs below it.
void StartMenu(Object& screen, GlobalGameManager& game, const std::function<void(float)>& cameraGlide) {
  // The title leaves upwards and the menu downwards. The camera's glide hangs on this clip alone,
  // so the view changes only when MoveLogoOut is played.
  game.LogoHolderUI = Sheet(screen, "LogoHolder", "MoveLogoOut", 0, 1600, cameraGlide);
  Object& board = Card(*game.LogoHolderUI, "Scoreboard", Place::Centered({900, 270}, {0, 430}), kScoreboard).Owner();
  kits::GameTitle(board, Tr("RICOCHETCOURT"), GameTheme(), 20).Owner().SetLocalScale(kTitleScale);
  NewImage(*game.LogoHolderUI, "Blue", Place::Centered({260, 260}, {-150, 120}), {.art = OwnArt("disc_blue")});
  NewImage(*game.LogoHolderUI, "Red", Place::Centered({210, 210}, {160, 150}), {.art = OwnArt("disc_red")});

  Object& menu = Sheet(screen, "StartMenu", "MoveOut", 0, -1400);
  game.startMenuUI = menu;
  kits::HowToPlay(NewBox(menu, "Hint", Place::Centered({1080, 200}, {0, -100})), Tr("RICOCHETCOURT_HOW1"), 52);
  Button& play = ToyButton(menu, "Play", Place::Centered(kMainButtonSize, {0, -300}),
                           {Tr("RICOCHETCOURT_PLAY"), icon::kPlay}, GameTheme());
  play.clicked.Add(game, &GlobalGameManager::ClickOnPlayButton);
  play.Owner().Add<HeartBeatAnimationEffect>().intensity = 1.06f;
  IconButton(menu, "Help", anchor::kCenter, {-110, -510}, icon::kHelp)
      .clicked.Add(game, &GlobalGameManager::ClickOnHelpButton);
  Button& sound = IconButton(menu, "Sound", anchor::kCenter, {110, -510}, icon::kSoundOn);
  sound.clicked.Add(game, &GlobalGameManager::ClickOnSoundButton);
  // The manager repaints this image when the sound is switched. The order of the icons is fixed by
  // soundStatus: 0 shows off, 1 shows on.
  game.soundButton = KeyOf(sound).icon;
  game.soundButtonIcons = {Art::Load(icon::kSoundOff), Art::Load(icon::kSoundOn)};
}

void Hud(Object& screen, GlobalGameManager& game, PauseManager& pause) {
  // The clip starts 400 above the final place and ends at 0. The manager hides the sheet in
  // OnStart and shows it again just before playing the clip.
  Object& hud = Sheet(screen, "Hud", "MoveHudIn", 400, 0);
  game.ingameHUD = hud;
  // The position in the list is the number of lives, so there must be kMostHealth + 1 pictures in
  // rising order. The last one, three lives, is the picture at the start.
  for (const char* lives : {"lives0", "lives1", "lives2", "lives3"}) game.availableHealthIcons.push_back(OwnArt(lives));
  game.healthBarUI = NewImage(hud, "Lives", Place::At(anchor::kTopLeft, {190, kHudLine}, {280, 100}),
                              {.art = game.availableHealthIcons.back()});
  game.healthBarUI->Owner().tag = "healthBarUI";
  Object& board = Pill(hud, "Board", Place::At(anchor::kTop, {0, kHudLine}, {220, 100}), kWhite).Owner();
  // A starting text only: once play begins, the manager rewrites it every frame with the goals
  // scored.
  game.uiGameLevel = Title(board, "Goals", Place::Fill(), "0");
  IconButton(hud, "Pause", anchor::kTopRight, {-120, kHudLine}, icon::kPause)
      .clicked.Add(pause, &PauseManager::ClickOnPauseButton);
}

void HelpPanel(Object& screen, GlobalGameManager& game) {
  const kits::Dialog help = kits::NewDialog(screen, "HelpPanel", Tr("RICOCHETCOURT_HELP"), 920, GameTheme());
  NewImage(*help.card, "Arrow", Place::Centered({400, 80}, {-60, 250}), {.art = OwnArt("arrow")});
  NewImage(*help.card, "Disc", Place::Centered({200, 200}, {160, 250}), {.art = OwnArt("disc_blue")});
  // The three lines stand at 80, -10 and -100; a fourth would land at -190.
  float y = 80;
  for (const char* line : {"RICOCHETCOURT_HOW1", "RICOCHETCOURT_HOW2", "RICOCHETCOURT_HOW3"}) {
    Label(*help.card, "Line", Place::Centered({740, 80}, {0, y}), Tr(line));
    y -= 90;
  }
  const kits::ButtonRow row = kits::NewButtonRow(*help.card, {"Start", {Tr("RICOCHETCOURT_PLAY")}}, {}, GameTheme());
  row.main->clicked.Add(game, &GlobalGameManager::ClickOnHelpStartButton);
  Animator& animator = help.root->Add<Animator>();
  animator.Add(Clip("HelpPanelIn").Scale(help.card, {{0, 0.6f}, {kPopSeconds, 1, Ease::OutBack}}));
  // Shrinks the card to a tenth and then switches the whole panel off at 0.25 seconds, so the
  // panel does not stay over the menu or the game.
  animator.Add(Clip("HelpPanelOut")
                   .Scale(help.card, {{0, 1}, {kPopSeconds, 0.1f, Ease::InBack}})
                   .Switch(kPopSeconds, help.root, false));
  // Stays inactive until ClickOnHelpButton shows it and plays HelpPanelIn.
  help.root->SetActive(false);
  game.helpPanel = help.root;
}

void EndPanel(Object& screen, GlobalGameManager& game) {
  const kits::GameOverCard card = kits::NewGameOverCard(screen, GameTheme(), {.home = false});
  card.playAgain->clicked.Add(game, &GlobalGameManager::ClickOnRestartButton);
  // Scales the card and not the root, so the rays around it keep their size while the card pops
  // in.
  card.root->Add<Animator>().Add(Clip("PopIn").Scale(card.card, {{0, 0.6f}, {kPopSeconds, 1, Ease::OutBack}}));
  Object& record = NewBox(*card.root, "NewRecordRay", Place::Fill());
  // The card is already a child of the root; moving the rays to the front of the list puts them
  // behind it.
  record.SetSiblingIndex(0);
  NewImage(record, "Rays", Place::Centered({1500, 1500}), {.art = Art::Load("kits/sunburst"), .color = kGold})
      .Owner()
      .Add<Rotator>();
  // The manager shows the panel at the end of a match and switches the rays on separately, for a
  // record.
  card.root->SetActive(false);
  game.gameEndPanel = card.root;
  game.newRecordRay = record;
  game.gameEndRecord = card.score;
  game.gameEndBestRecord = card.best;
  // A child of the best score's own object, so the crown moves along with that text.
  Picture(card.best->Owner(), "Crown", Place::Centered({60, 60}, {-90, 0}), icon::kCrown, kGold);
}

// Bound to PauseManager rather than the game manager, which has no part in pausing; pausePlane
// gives it the panel to show.
void PauseOverlay(Object& screen, PauseManager& pause) {
  const kits::PauseDialog dialog = kits::NewPauseDialog(screen, {.home = false, .restart = true}, GameTheme());
  dialog.resume->clicked.Add(pause, &PauseManager::ClickOnResumeButton);
  dialog.restart->clicked.Add(pause, &PauseManager::ClickOnRestartButton);
  pause.pausePlane = dialog.root;
}

}  // namespace

// The dialogs are built after the menu and the HUD, with the pause overlay last, so that they lie
// over what came before.
void Screens(GlobalGameManager& game, PauseManager& pause, const std::function<void(float)>& cameraGlide) {
  Object& screen = NewCanvas("Screens").Owner();
  StartMenu(screen, game, cameraGlide);
  Hud(screen, game, pause);
  HelpPanel(screen, game);
  EndPanel(screen, game);
  PauseOverlay(screen, pause);
}

}  // namespace RicochetCourt::layout
