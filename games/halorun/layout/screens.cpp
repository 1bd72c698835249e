/*
 * Builds the game's main, pause and settings canvases and hands their parts to the UIManager,
 * which then drives them through its handles. Screens makes the UIManager first and gives it the
 * GameManager, since MainCanvas passes that on while it builds. Buttons go through Bind, so one
 * listener, the UIManager, gets both the click sound and the handler. Three small components act
 * on their own: the hint watches the score, the card fills itself when shown, and the popups
 * follow score events. Labels created empty get their text later from the UIManager.
 */
#include "games/halorun/layout/screens.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/press_guard.h"
#include "games/halorun/layout/tuning.h"
#include "hub/core/language/tr.h"
#include "hub/look/look.h"
#include "kits/controls/controls.h"

namespace HaloRun::layout {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

// The card's colours, swapped to stand out at night.
constexpr Tone kBrand{Color::Hex(0x7FE7FF), Color::Hex(0x1B2440)};
constexpr Tone kKey{Color::Hex(0x34468C), kWhite};
constexpr Color kNight = Color::Hex(0x0B1030);

// Shared by the top row: the score sits at 26 - 90 = -64, the best score and the pause button at
// 26 / 2 = 13.
constexpr float kHudRise = 26;
// Counters mirrors this across the middle for the combo counter, so {370, -600} becomes {-370,
// -600} and moving the one moves the other.
constexpr Vec2 kSwapOffset{370, -600};
constexpr Vec2 kSwapSize{200, 170};
constexpr Vec2 kReviewSize{480, 150};
// The game shows no banner, so these two may lie where it would.
constexpr float kHintAbove = -170;
constexpr float kReviewAbove = -40;
constexpr float kComboTextY = 500;  // on the board's upper edge, clear of the rings that vanish
constexpr float kPauseHeight = 830;

// The screens' manager plays the click.
Theme GameTheme() {
  return {.brand = kBrand, .overWorldEdge = kNight, .scrim = kNight.WithAlpha(0.7f), .click = {.sound = ""}};
}

// The sound answers the press and the handler the finished click. The handler may be a UIManager
// method or a lambda, and the button's object is returned so that the caller can keep it as a
// Part.
template <class Handler>
Object& Bind(Button& button, UIManager& ui, Handler handler) {
  button.pressed.Add(ui, &UIManager::ButtonClickSound);
  button.clicked.Add(ui, handler);
  return button.Owner();
}

// The name is read before the clip is moved away. With playsAtOnce the clip becomes the default
// state, as for the combo text; without it the clip waits to be played by name, as the score's
// does.
void AddClip(Object& object, Clip clip, bool playsAtOnce) {
  Animator& animator = object.Add<Animator>();
  if (playsAtOnce) animator.defaultState = clip.Name();
  animator.Add(std::move(clip));
}

// The rule is shown until the first clear has proved it.
class UntilFirstScore : public Component {
  // Both conditions must hold, so a game that ends with the score still at 0 hides the hint too.
  void OnFrame() override { Owner().SetActive(ScoreManager::Instance->Score() == 0 && !GameOver()); }
  // Found through the parents, so the hint has to stay below the UIManager's object, on which
  // MainCanvas builds its canvas.
  bool GameOver() const { return Owner().GetInParents<UIManager>()->gameManager->gameOver; }
};

// Reads the scores at the moment the root is switched on, so it shows the final numbers and shows
// them again on the way back from a review.
class Result : public Component {
 public:
  kits::GameOverCard card;

 private:
  void OnEnabled() override {
    const ScoreManager& score = *ScoreManager::Instance;
    card.Show(score.Score(), score.HighScore(), score.HasNewHighScore());
  }
};

// Floats what a clear has paid over the dot of the drop.
class GainPopups : public Component {
 public:
  Handle<GameManager> game;

 private:
  // Tied to the score event and not to a frame, so each update of the score gives one popup.
  void OnWake() override { Subscribe(ScoreManager::ScoreUpdated, &GainPopups::Show); }

  // The event brings the new total, so the gain is its difference from the last one: a total of 50
  // after 30 floats "+20". dotIndex must still point at the dot of the drop when the event is
  // raised.
  void Show(int score) {
    const DotManager& board = *game->dotManager;
    const Vec2 point = Camera::Main()->WorldToScreen(board.dots[board.dotIndex]->Owner().Position());
    kits::FloatText(Owner(), point, fmt::format("+{}", score - shown_), kWhite);
    shown_ = score;
  }

  // The last total shown. Starting from 0 makes the first popup show the whole first score.
  int shown_ = 0;
};

// The area must have a parent, because the combo counter is placed there and not in the area
// itself.
void Counters(Object& area, UIManager& ui) {
  ui.txtScore =
      Outlined(Title(area, "Score", Place::At(anchor::kTop, {0, kHudRise - 90}, {420, 180}), "0", kWhite, 170), kNight);
  Object& score = ui.txtScore->Owner();
  // UIManager::OnScoreUpdated plays this clip by the same constant, through the animator that
  // OnStart fetches from the score's object. The score jumps to 1.35 and settles back to 1 in 0.3
  // seconds.
  AddClip(score, Clip(UIManager::kNewScoreState).Scale(score, {{0, 1.35f}, {0.3f, 1, Ease::OutBack}}), false);

  Object& best = NewBox(area, "Best", Place::Against(anchor::kTopLeft, {0, kHudRise / 2}, {190, 150}));
  Picture(best, "Crown", Place::Against(anchor::kTop, {0, 0}, Vec2(76)), icon::kCrown, kGold);
  ui.txtBestScore = Title(best, "Number", Place::BottomBar(74), "", kGold, 64);

  const Place opposite = Place::Centered({240, 150}, {-kSwapOffset.x, kSwapOffset.y});
  ui.txtCombo = kits::BumpOnChange(Outlined(Title(*area.Parent(), "Combo", opposite, "", kGold, 130), kNight));

  ui.txtComboText =
      Outlined(Title(area, "ComboText", Place::Centered({900, 200}, {0, kComboTextY}), "", kGold, 150), kNight);
  // With one second in all, the text pops from 0.3 to full size by 0.25, drifts on to 1.1 and
  // fades between 0.8 and 1. The length must stay above 0.25, or the scale keys are out of order.
  constexpr float kEnd = tuning::kComboTextSeconds;
  AddClip(ui.txtComboText->Owner(),
          Clip("Combo")
              .Scale(ui.txtComboText->Owner(), {{0, 0.3f}, {0.25f, 1, Ease::OutBack}, {kEnd, 1.1f}})
              .Alpha(ui.txtComboText, {{kEnd - 0.2f, 1}, {kEnd, 0}}),
          true);
}

// Beside the piece, with the coins that pay for it.
void SwapButton(Object& canvas, UIManager& ui) {
  const Face face{.icon = icon::kShuffle, .tone = kKey};
  Button& swap = ToyButton(canvas, "ChangeRing", Place::Centered(kSwapSize, kSwapOffset), face, GameTheme());
  ui.btnChangeRing = Bind(swap, ui, &UIManager::HandleChangeRingButton);
  // The purse is a child of the button's object, so switching btnChangeRing off takes the coins
  // off the screen with it.
  Object& purse = NewBox(swap.Owner(), "Purse", Place::At(anchor::kBottom, {0, -50}, {170, 70}));
  Picture(purse, "Coin", Place::Against(anchor::kLeft, {10, 0}, Vec2(64)), icon::kGoldCoin);
  // The coin starts at 10 and is 64 wide, so it ends at 74, and the number begins just after it at
  // 76.
  ui.txtChangeRing = kits::BumpOnChange(Title(purse, "Coins", Place::Fill({.left = 76}), "", kWhite, 60));
}

void GameOverScreen(Object& canvas, UIManager& ui) {
  const kits::GameOverCard card = kits::NewGameOverCard(canvas, GameTheme(), {.home = false, .extraHeight = 80});
  // Switched off before Result is added, and card is set while the root is still off, so OnEnabled
  // finds its handles filled when the game-over screen first comes up.
  card.root->SetActive(false);
  card.root->Add<Result>().card = card;
  ui.blackPanel = card.root;
  ui.gameOverButtons = card.card;
  ui.txtNoMoreMoves = Title(*card.extra, "NoMoreMoves", Place::Fill({.top = 16}), Tr("HALORUN_NO_MOVES"), kStop, 56);
  ui.btnPlay = Bind(*card.playAgain, ui, &UIManager::HandlePlayButton);

  // The review button lies in the play area and not on the card, since ShowResult(false) hides the
  // card while the button must remain to bring it back.
  const Place low = Place::Against(anchor::kBottom, {0, kReviewAbove}, kReviewSize);
  Button& review = ToyButton(PlayArea(canvas), "Review", low, {Tr("HALORUN_REVIEW"), icon::kGrid, kKey}, GameTheme());
  ui.btnReview = Bind(review, ui, &UIManager::HandleReviewButton);
  review.Owner().Add<PressGuard>();  // it comes with the result, under the thumb that was bringing pieces up
}

Object& MainCanvas(UIManager& ui) {
  Object& canvas = NewCanvas(ui.Owner(), "MainCanvas").Owner();
  Object& area = PlayArea(canvas);
  ui.title = kits::GameTitle(area, Tr("HALORUN"), GameTheme()).Owner();
  ui.shareUI = NewBox(canvas, "ShareUI", Place::Fill());
  // ui.gameManager must already be set here, which is why Screens assigns it before it builds any
  // canvas.
  NewBox(canvas, "Gains", Place::Fill()).Add<GainPopups>().game = ui.gameManager;
  Counters(area, ui);
  SwapButton(canvas, ui);

  Object& hint = NewBox(area, "Hint", Place::Fill());
  hint.Add<UntilFirstScore>();
  kits::HowToPlay(hint, Tr("HALORUN_HOW"), kHintAbove);

  const Place corner = Place::Against(anchor::kTopRight, {0, kHudRise / 2}, kIconButtonSize);
  Button& pause = ToyButton(area, "Pause", corner, {.icon = icon::kPause, .tone = kKey}, GameTheme());
  ui.btnPause = Bind(pause, ui, &UIManager::HandlePauseButton);
  GameOverScreen(canvas, ui);
  return canvas;
}

Object& PauseCanvas(UIManager& ui) {
  Object& canvas = NewCanvas(ui.Owner(), "PauseCanvas", 1).Owner();
  Object& card = *kits::NewDialog(canvas, "Dialog", Tr("PAUSED"), kPauseHeight, GameTheme()).card;
  Label(card, "Caption", Place::At(anchor::kTop, {0, -140}, {600, 64}), Tr("BEST"), kMuted);
  // UIManager::HandlePauseButton looks this label up on the canvas by its name and fills it, so
  // neither the name nor the parent can change alone.
  EaseIn(Title(canvas, "BestScore", Place::Centered({600, 150}, {0, 165}), "", kInk, 140).Owner());

  const auto key = [&](std::string name, float x, std::string_view art, Tone tone) -> Button& {
    const Place place = Place::At(anchor::kTop, {x, -430}, kIconButtonSize);
    return ToyButton(card, std::move(name), place, {.icon = art, .tone = tone}, GameTheme());
  };
  // The two sound buttons share one spot and one handler. UIManager::OnFrame shows just one of
  // them, depending on whether the sound is muted.
  ui.btnSoundOn = Bind(key("SoundOn", -200, icon::kSoundOn, kBrand), ui, &UIManager::HandleSoundButton);
  ui.btnSoundOff = Bind(key("SoundOff", -200, icon::kSoundOff, kQuietTone), ui, &UIManager::HandleSoundButton);
  // The settings take this card's place until they are closed.
  Bind(key("Settings", 0, icon::kSettings, kQuietTone), ui, [&ui] {
    ui.pauseCanvas->SetActive(false);
    ui.ShowSettingsUI();
  });
  Bind(key("Restart", 200, icon::kRestart, kQuietTone), ui, &UIManager::HandleRestartButton);
  Bind(*kits::NewButtonRow(card, {"Resume", {Tr("RESUME")}}, {}, GameTheme()).main, ui,
       &UIManager::HandlePlayButtonOnPauseCanvas);
  return canvas;
}

Object& SettingsCanvas(UIManager& ui) {
  Object& canvas = NewCanvas(ui.Owner(), "SettingsCanvas", 2).Owner();
  // A switch shows what is on while the manager tells what is off, so both getters negate: a muted
  // game reads as sound switched off.
  const kits::SettingsDialog dialog =
      kits::NewSettingsDialog(canvas,
                              {{kits::kSoundSwitch, [] { return !SoundManager::IsMuted(); }},
                               {kits::kMusicSwitch, [] { return !SoundManager::IsMusicOff(); }}},
                              GameTheme());
  // The indices follow the list given above, sound first and music second, so the two must be
  // reordered together.
  Bind(*dialog.switches[0], ui, &UIManager::HandleSoundButton);
  Bind(*dialog.switches[1], ui, [] { SoundManager::Instance->ToggleMusic(); });
  // The way back from the pause card's Settings button. Neither handler touches isPaused or the
  // main canvas, so the game stays paused throughout.
  Bind(*dialog.close, ui, [&ui] {
    ui.HideSettingsUI();
    ui.pauseCanvas->SetActive(true);
  });
  return canvas;
}

}  // namespace

// The handlers bound in PauseCanvas and SettingsCanvas read ui.pauseCanvas when pressed and not
// when bound, so they may be bound before that handle is set.
UIManager& Screens(GameManager& game) {
  UIManager& ui = NewObject("UIManager").Add<UIManager>();
  ui.gameManager = game;
  ui.mainCanvas = MainCanvas(ui);
  ui.pauseCanvas = PauseCanvas(ui);
  ui.settingsCanvas = SettingsCanvas(ui);
  return ui;
}

}  // namespace HaloRun::layout
