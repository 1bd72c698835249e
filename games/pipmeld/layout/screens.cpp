/*
 * Builds the interface of both scenes: the title, the running score and the game-over card.
 * Buttons that change scene go through a loader, which holds the curtain canvas made along with
 * it. The play scene's two screens are both built at the start, the second one inactive, and
 * GameUIManager receives them together with the curtain. Text that changes later is left to
 * components or callbacks attached here.
 */
#include "games/pipmeld/layout/screens.h"

#include "engine/ui/canvas.h"
#include "games/pipmeld/layout/scenes.h"
#include "games/pipmeld/layout/tuning.h"
#include "games/pipmeld/run/score.h"
#include "games/pipmeld/screens/back_key.h"
#include "games/pipmeld/screens/game_over_ui.h"
#include "games/pipmeld/screens/game_ui.h"
#include "hub/core/language/tr.h"
#include "hub/look/look.h"
#include "kits/controls/controls.h"

namespace PipMeld::layout {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

constexpr Tone kBrand{Color::Hex(0xFF9F7A), Color::Hex(0x47190A)};
constexpr Color kRust = Color::Hex(0x8A3A1A);
constexpr Color kCurtain = Color::Hex(0xFFE8CC);
constexpr int kCurtainOrder = 10;

constexpr Place kTitleBestPlace{anchor::kTop, anchor::kTop, anchor::kTop, {0, -290}, {600, 80}};
constexpr float kScoreHeight = 210;
constexpr float kScoreText = 200;
constexpr float kTitleBelow = 30;
constexpr float kPlayAbove = 20;
constexpr float kHintAbove = 240;
constexpr float kReasonAbove = 60;
constexpr float kSecondLineRoom = 50;

Theme GameTheme() { return {.brand = kBrand, .overWorldEdge = kRust, .scrim = kBrand.text.WithAlpha(0.55f)}; }

// Builds a full-screen image, the two clips that fade it and the loader that uses them, and
// returns the loader as the one handle that callers need.
SceneLoader& Curtain() {
  Object& canvas = NewCanvas("OverlayCanvas", kCurtainOrder).Owner();
  Image& curtain = NewImage(canvas, "Curtain", Place::Fill(), {.color = kCurtain});

  OverlayCanvas& overlay = canvas.Add<OverlayCanvas>();
  overlay.fadeInTimeline = "FadeIn";
  overlay.fadeOutTimeline = "FadeOut";
  Animator& director = canvas.Add<Animator>();
  director.realTime = true;
  // The fades are named from the curtain's side: fading in takes it from clear to opaque and hides
  // the scene, and fading out uncovers the scene again. The clips take their names from the
  // overlay, so a name changed there stays in step.
  director.Add(Clip(overlay.fadeInTimeline).Alpha(curtain, {{0, 0}, {tuning::kFadeSeconds, 1}}));
  director.Add(Clip(overlay.fadeOutTimeline).Alpha(curtain, {{0, 1}, {tuning::kFadeSeconds, 0}}));
  overlay.playableDirector = director;

  SceneLoader& loader = canvas.Add<SceneLoader>();
  loader.overlayCanvas = overlay;
  return loader;
}

// The callback keeps a reference to the loader and the bare pointer to the scene's name, so both
// must outlive the button's use. The constants in scenes.h last for the whole program.
void Leads(Button& button, SceneLoader& loader, const char* scene) {
  button.clicked.Add(loader, [&loader, scene] { loader.LoadScene(scene); });
}

void LeadsHome(Button& button, SceneLoader& loader) {
  Leads(button, loader, kTitleScene);
  button.Owner().Add<ReturnButton>();
}

// Floats what a merge has paid over the die that it ends in.
class GainPopups : public Component {
 public:
  Handle<DefaultGameMode> mode;

 private:
  void OnWake() override { Subscribe(Score::OnScoreChanged, &GainPopups::Show); }

  void Show() {
    const ISelection& selection = mode->CurrentSelection();
    // The event carries no amount or place, so both are worked out from the selection. The score
    // therefore has to change while the merged dice are still selected; with none there is no die
    // to float over.
    if (selection.IsEmpty()) return;
    // The point lies half a unit above the die's centre and is converted to screen space, where
    // the popup lives.
    const Vec2 point = Camera::Main()->WorldToScreen(selection.GetLast()->Owner().Position() + kUp * 0.5f);
    kits::FloatText(Owner(), point, fmt::format("+{}", ScoreRevenue{selection}.GetValue()), kWhite);
  }
};

// It changes in every frame of a count-up, and so does not jump at a change as other scores do.
Text& CountingScore(Object& area) {
  return Outlined(Title(area, "Score", Place::TopBar(kScoreHeight), "0", kWhite, kScoreText), kRust);
}

Object& GameScreen(DefaultGameMode& mode, SceneLoader& loader) {
  const Theme theme = GameTheme();
  Object& screen = NewCanvas("GameUI").Owner();
  Object& area = PlayArea(screen);
  screen.Add<GameUI>().scoreText = CountingScore(area);
  screen.Add<GainPopups>().mode = mode;
  kits::Follow(kits::ScoreCaption(area, "", kRust), [] { return Tr("BEST_N", Highscore::Value()); });

  const Place corner = Place::Against(anchor::kTopLeft, {0, 0}, kIconButtonSize);
  LeadsHome(ToyButton(area, "Home", corner, {.icon = icon::kHome, .tone = Tone{kWhite, kRust}}, theme), loader);
  return screen;
}

Object& GameOverScreen(SceneLoader& loader) {
  Object& screen = NewCanvas("GameOverUI").Owner();
  // Built before the run begins, so it is kept out of sight.
  screen.SetActive(false);
  const kits::GameOverCard card = kits::NewGameOverCard(screen, GameTheme(), {.extraHeight = kSecondLineRoom});
  // The card was made 50 taller above; giving the same 50 to the box of the best line turns that
  // height into room for a second line of text.
  card.best->Get<Box>()->size.y += kSecondLineRoom;
  // Playing again loads the scene afresh, since a GameManager plays a single run.
  Leads(*card.playAgain, loader, kPlayScene);
  LeadsHome(*card.home, loader);

  // The how-to-play text is reused here to tell why the run has ended.
  kits::HowToPlay(PlayArea(*card.root), Tr("PIPMELD_NO_GROUP"), kReasonAbove);

  GameOverUI& texts = screen.Add<GameOverUI>();
  texts.scoreText = card.score;
  texts.highscoreText = card.best;
  texts.messageText = card.title;

  // A record leaves the best line empty: a crown takes its place, and the gold ribbon repeats the message.
  texts.celebration = card.newBest;
  // The title is also the message text given to GameOverUI, so its wording can change after this
  // point. A callback reads the current text, where a copy taken now could go stale.
  kits::Follow(*card.newBest->GetInChildren<Text>(), [title = card.title] { return title->text; });
  kits::Breathe(Picture(*card.newBest, "Crown", Place::Centered(Vec2(150), {0, -510}), icon::kCrown, kGold).Owner());
  return screen;
}

}  // namespace

void TitleScreen() {
  const Theme theme = GameTheme();
  Object& area = PlayArea(NewCanvas("TitleUI").Owner());
  kits::GameTitle(area, Tr("PIPMELD"), theme, kTitleBelow);
  Title(area, "Best", kTitleBestPlace, "", kRust, 60).Owner().Add<HighscoreText>().prefix = Tr("BEST_N", "");
  kits::HowToPlay(area, Tr("PIPMELD_HOW"), kHintAbove);

  const Place low = Place::Against(anchor::kBottom, {0, kPlayAbove}, kMainButtonSize);
  // This is the one button on the title that leads to another scene, so its loader is made in
  // place and needs no name.
  Leads(ToyButton(area, "Play", low, {Tr("PLAY"), icon::kPlay}, theme), Curtain(), kPlayScene);
}

void PlayScreens(DefaultGameMode& mode) {
  // Both screens share this loader, so the scene has a single curtain.
  SceneLoader& loader = Curtain();
  GameUIManager& screens = NewObject("GameUIManager").Add<GameUIManager>();
  screens.gameUI = GameScreen(mode, loader);
  screens.gameOverUI = GameOverScreen(loader);
  // The manager gets the same overlay that the loader uses, rather than a second one that could
  // cover the first.
  screens.overlayCanvas = loader.overlayCanvas;
}

}  // namespace PipMeld::layout
