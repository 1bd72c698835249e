/*
 * Builds the game's four screens on one canvas, with the two managers that run them, and wires the
 * buttons to those managers. Screens() adds the managers first, then a group per screen and the
 * cover for transitions, and then fills each group through its own function. Those functions also
 * hand the managers the texts, boxes and panels they change later. Input goes from a button's
 * clicked event to ScenesManager or GameManager, while the volume rows write straight to the
 * speakers.
 */
#include "games/boundlesstilegrid/layout/screens.h"

#include "engine/animation/animator.h"
#include "engine/ui/slider.h"
#include "games/boundlesstilegrid/game_manager.h"
#include "games/boundlesstilegrid/layout/pieces.h"
#include "games/boundlesstilegrid/screens/menu.h"
#include "games/boundlesstilegrid/screens/scenes_manager.h"
#include "hub/core/language/tr.h"
#include "hub/look/look.h"
#include "kits/controls/controls.h"

namespace BoundlessTileGrid::layout {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

constexpr Tone kBrand{Color::Hex(0x1F6FD1), kWhite};
constexpr Color kNight = Color::Hex(0x0A1330);

// Narrow enough to be out of sight before their entrance.
constexpr Vec2 kPlaySize{510, 180};
constexpr Vec2 kSettingsSize{510, 150};
constexpr float kLogoTile = 122;
constexpr float kSettingsHeight = 800;
constexpr Vec2 kSliderSize{450, kTouch};
constexpr float kHudRise = 24;

Theme GameTheme() { return {.brand = kBrand, .overWorldEdge = kNight, .click = {.isOn = AreEffectsOn}}; }

// A hidden screen stays in the scene, transparent and deaf to touches. ScenesManager::SetShown
// later changes the same three fields, so the two must agree on what hidden means.
Group& Screen(Object& canvas, std::string name, bool shown) {
  Group& group = NewBox(canvas, std::move(name), Place::Fill()).Add<Group>();
  group.alpha = shown ? 1 : 0;
  group.interactable = group.takesTouches = shown;
  return group;
}

// The piece is a box one tile large at its corner cell, and its tiles are placed from that box, so
// moving the piece moves them all. With corner {4, 0} the box is offset by 488, and a tile in cell
// {1, 0} by a further 122.
Object& LogoPiece(Object& well, std::string_view rows, Cell corner, Color color) {
  const auto square = [](Cell cell) {
    return Place::Against(anchor::kBottomLeft, Vec2(cell) * kLogoTile, Vec2(kLogoTile));
  };
  Object& piece = NewBox(well, "Piece", square(corner));
  for (const Cell cell : CellsOf(rows)) {
    Picture(Picture(piece, "Tile", square(cell), kTileArt, color).Owner(), "Gloss", Place::Fill(), kGlossArt);
  }
  return piece;
}

// The name, over a corner of a board with a piece about to complete a row.
Group& Logo(Object& area) {
  constexpr Cell kCells{6, 4};
  Object& logo = NewBox(area, "Logo", Place::Fill());
  kits::GameTitle(logo, Tr("BOUNDLESSTILEGRID"), GameTheme(), 20);

  Object& well = NewBox(logo, "Well", Place::Centered(Vec2(kCells) * kLogoTile, {0, 130}));
  NewImage(well, "Frame", Place::Fill({-20, -20, -20, -20}), {.color = kNight, .cornerRadius = 38});
  // Cells are counted along each row from the bottom left. For i = 8, column 2 and row 1 give the
  // centre (2.5, 1.5) * 122 = (305, 183); a cell drawn 114 wide leaves a gap of 8 to the next.
  for (int i = 0; i < kCells.x * kCells.y; ++i) {
    const Vec2 center = (Vec2(i % kCells.x, i / kCells.x) + 0.5f) * kLogoTile;
    const Paint cell{.color = Color::Hex(0x1D2D5C), .cornerRadius = 18};
    NewImage(well, "Cell", Place::At(anchor::kBottomLeft, center, Vec2(kLogoTile - 8)), cell);
  }
  LogoPiece(well, "#../#../###", {0, 0}, kAzure);
  LogoPiece(well, "##", {1, 1}, kGold);
  LogoPiece(well, ".#/##", {4, 0}, kMint);
  LogoPiece(well, "#", {0, 3}, kLilac);
  LogoPiece(well, "#/#", {5, 2}, kTangerine);
  // The bottom row is full but for column 3: the first piece covers columns 0 to 2, and the mint
  // one 4 and 5. This piece stands in column 3, one cell higher, and sways by 70, less than a
  // tile's 122.
  kits::Sway(LogoPiece(well, "#/#/#", {3, 1}, kCoral), {0, 70}, 1.8f);
  return logo.Add<Group>();
}

void MenuScreen(Object& screen, ScenesManager& scenes) {
  Object& area = PlayArea(screen);
  Menu& menu = screen.Add<Menu>();
  menu.logo = Logo(area);
  kits::HowToPlay(area, Tr("TILEGRID_HOW"), 450);

  // Menu::In slides both buttons to x = 0 and keeps their y, so another x given here would be lost
  // after the entrance.
  const Place playPlace = Place::Against(anchor::kBottom, {0, 210}, kPlaySize);
  Button& play = ToyButton(area, "Play", playPlace, {Tr("PLAY"), icon::kPlay}, GameTheme());
  play.clicked.Add(scenes, &ScenesManager::LoadGame);
  menu.playButton = play.Get<Box>();

  const Place settingsPlace = Place::Against(anchor::kBottom, {0, 24}, kSettingsSize);
  Button& settings = ToyButton(area, "Settings", settingsPlace, {Tr("SETTINGS"), icon::kSettings, kBrand}, GameTheme());
  settings.clicked.Add(scenes, &ScenesManager::LoadSettings);
  menu.settingsButton = settings.Get<Box>();
}

Slider& VolumeSlider(Object& card, std::string name, float y) {
  Object& object = NewBox(card, std::move(name), Place::At(anchor::kTop, {90, y}, kSliderSize));
  Object& track = Pill(object, "Track", Place::Fill({0, 50, 0, 50}), kMist).Owner();
  Slider& slider = object.Add<Slider>();
  slider.fill = Pill(track, "Fill", Place::Fill(), kBrand.fill).Get<Box>();
  const Paint knob{.color = kGold, .cornerRadius = 38, .lip = 9};
  slider.knob = NewImage(object, "Knob", Place::Centered({76, 80}), knob).Get<Box>();
  return slider;
}

// A switch and a slider for some sources, the first of which holds the saved setting.
void VolumeRow(Object& card, float y, const kits::SwitchFace& face, const std::vector<Handle<Speaker>>& sources) {
  // Needs at least one source, since the row shows and toggles by the state of the first.
  const Handle<Speaker> lead = sources.front();
  const Place place = Place::At(anchor::kTop, {-280, y}, kIconButtonSize);
  kits::IconSwitch(
      card, place, face, [lead] { return !lead->muted; }, GameTheme())
      .clicked.Add(*lead, [=] {
        // Worked out once before the loop, because lead is among the sources: asking it again
        // after the first write would give the opposite answer. Sources that differed come out
        // equal.
        const bool muted = !lead->muted;
        for (const auto& source : sources) source->muted = muted;
      });

  Label(card, "Caption", Place::At(anchor::kTop, {90, y + 44}, {kSliderSize.x, 60}), Tr(face.captionKey), kMuted);
  Slider& slider = VolumeSlider(card, fmt::format("{}Volume", face.name), y - 30);
  // The list is captured by value, as the caller's braced list is gone once the row is built.
  slider.changed.Add(*lead, [sources](float volume) {
    for (const auto& source : sources) source->volume = volume;
  });
  // Saved volumes are restored after a delay, so the slider takes its value from lead whenever a
  // screen is shown. Notify::No keeps this from running the handler above. The card must already
  // lie under the object that holds ScenesManager.
  card.GetInParents<ScenesManager>()->sceneShown.Add(slider,
                                                     [&slider, lead] { slider.SetValue(lead->volume, Notify::No); });
}

void SettingsScreen(Object& screen, ScenesManager& scenes, AudioManager& audio) {
  Object& card = *kits::NewDialog(screen, "Dialog", Tr("SETTINGS"), kSettingsHeight, GameTheme()).card;
  VolumeRow(card, -215, kits::kMusicSwitch, {audio.backgroundMusic});
  VolumeRow(card, -415, kits::kSoundSwitch, {audio.blockSound, audio.destroySound});
  kits::NewButtonRow(card, {"Back", {Tr("BACK")}}, {}, GameTheme()).main->clicked.Add(scenes, &ScenesManager::LoadMenu);
}

Object& PointsPopup(Object& screen) {
  Object& shell = NewBox(screen, "AddedPoints", Place::At(anchor::kBottomLeft, {0, 0}, {0, 0}));
  Text& text = Outlined(Title(shell, "Text", Place::Centered({400, 180}), "", kGold.WithAlpha(0), 130), kNight);
  // The clip pops the text from 0.4 to full size with a slight overshoot, lifts it by 150 units,
  // from -40 to 110, and fades it out over the last fifth. The text moves within its shell, so the
  // shell can be placed anywhere without disturbing the clip.
  shell.Add<Animator>().Add(Clip(GameManager::kPopupState)
                                .Scale(text.Owner(), {{0, 0.4f}, {0.2f, 1, Ease::OutBack}})
                                .Offset(text.Get<Box>(), {{0, {-50, -40}}, {1, {-50, 110}, Ease::OutQuad}})
                                .Alpha(text, {{0, 0}, {0.08f, 1}, {0.8f, 1}, {1, 0}}));
  return shell;
}

// The transition runs on scaled time, so every way out ends the pause first.
void PausePanel(Object& screen, Button& pause, GameManager& game, ScenesManager& scenes) {
  const kits::PauseDialog dialog = kits::NewPauseDialog(screen, {.restart = true}, GameTheme());
  dialog.root->SetActive(false);
  pause.clicked.Add(game, [&game, root = dialog.root] {
    game.PauseGame();
    root->SetActive(true);
  });
  // Resume needs no more than this shared handler; the other two get a second one below, added
  // later so that the unpause comes first.
  for (const auto& button : {dialog.resume, dialog.home, dialog.restart}) {
    button->clicked.Add(game, [&game, root = dialog.root] {
      game.UnpauseGame();
      root->SetActive(false);
    });
  }
  dialog.home->clicked.Add(scenes, &ScenesManager::LoadMenu);
  dialog.restart->clicked.Add(scenes, &ScenesManager::RestartGame);
}

void GameScreen(Object& screen, GameManager& game, ScenesManager& scenes) {
  Object& area = PlayArea(screen);
  // Restoring a saved run writes through this handle, so it has to be set before
  // ProgressManager::LoadProgress runs.
  game.scoreText =
      Outlined(Title(area, "Score", Place::Against(anchor::kTop, {0, kHudRise}, {440, 180}), "0", kWhite, 160), kNight);
  game.scoreText->Owner().Add<ScoreAddAnimation>();

  Object& best = NewBox(area, "Best", Place::Against(anchor::kTopLeft, {0, kHudRise / 2}, {190, 150}));
  Picture(best, "Crown", Place::Against(anchor::kTop, {0, 0}, Vec2(76)), icon::kCrown, kGold);
  game.bestScoreText = Title(best, "Number", Place::BottomBar(74), "", kGold, 64);

  const Place corner = Place::Against(anchor::kTopRight, {0, kHudRise / 2}, kIconButtonSize);
  Button& pause = ToyButton(area, "Pause", corner, {.icon = icon::kPause, .tone = kBrand}, GameTheme());
  game.addedPointsShell = PointsPopup(screen);
  PausePanel(screen, pause, game, scenes);
}

void GameOverScreen(Object& screen, GameManager& game) {
  const kits::GameOverCard card = kits::NewGameOverCard(screen, GameTheme(), {.home = false});
  card.root->SetActive(false);
  card.best->text = Tr("BEST");
  kits::Follow(*card.score, [] { return std::to_string(GameManager::ins->score); });
  // Goes to GameManager and not to ScenesManager::RestartGame: after a loss the transition flag
  // stays set, and Change returns at once while it is. A home button leading to LoadMenu would
  // meet the same lock.
  card.playAgain->clicked.Add(game, &GameManager::ReloadScene);
  game.gameOverPanel = card.root;
  game.gameOverBestScoreText = card.best;
}

TransitionPanelAnimation& TransitionPanel(Object& canvas) {
  Image& cover = NewImage(canvas, "Transition", Place::Fill(), {.color = kNight.WithAlpha(0)});
  cover.takesTouches = true;
  cover.Owner().SetActive(false);
  return cover.Owner().Add<TransitionPanelAnimation>();
}

}  // namespace

bool AreEffectsOn() { return !AudioManager::ins->GetAudioMutes().sound; }

void Screens(Object& board, AudioManager& audio) {
  Object& canvas = NewCanvas("Screens").Owner();
  // Both managers come before the screens, since the screens bind their handlers to them and
  // VolumeRow looks ScenesManager up among its parents.
  GameManager& game = canvas.Add<GameManager>();
  ScenesManager& scenes = canvas.Add<ScenesManager>();
  scenes.gameTransform = board;
  // The flags must match ScenesManager::currentScene, which starts as Menu and is the scene the
  // first transition hides.
  scenes.menuCanvasGroup = Screen(canvas, "Menu", true);
  scenes.settingsCanvasGroup = Screen(canvas, "SettingsScreen", false);
  scenes.gameCanvasGroup = Screen(canvas, "GameScreen", false);
  // Its panel is switched on by itself, so the group stays open.
  scenes.gameOverCanvasGroup = Screen(canvas, "GameOverScreen", true);
  scenes.transitionPanel = TransitionPanel(canvas);

  MenuScreen(scenes.menuCanvasGroup->Owner(), scenes);
  SettingsScreen(scenes.settingsCanvasGroup->Owner(), scenes, audio);
  GameScreen(scenes.gameCanvasGroup->Owner(), game, scenes);
  GameOverScreen(scenes.gameOverCanvasGroup->Owner(), game);
}

}  // namespace BoundlessTileGrid::layout
