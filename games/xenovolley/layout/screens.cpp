/*
 * Builds the user interface of the menu and of the run, and connects it to the game's components.
 * In the run, PlayScreens makes one UIDisplay, and its helpers create the texts and panels and
 * store them in that component, which shows them as the game goes on. The health gauge works
 * differently: it reads the ship through a handle and so needs no event. Buttons are tied straight
 * to methods of UIDisplay, LevelManager and MainMenu.
 */
#include "games/xenovolley/layout/screens.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "games/xenovolley/audio_player.h"
#include "games/xenovolley/layout/tuning.h"
#include "games/xenovolley/screens/ui_display.h"
#include "hub/core/language/tr.h"
#include "hub/look/look.h"
#include "kits/controls/controls.h"

namespace XenoVolley::layout {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

// The card's colours, swapped to stand out in space.
constexpr Tone kBrand{Color::Hex(0x8CFFB0), Color::Hex(0x0F1630)};
constexpr float kSecondsToSeeTheEnd = 0.7f;

Theme GameTheme() { return {.brand = kBrand, .overWorldEdge = kBrand.text, .click = {.isOn = IsSoundOn}}; }

// The gauge grows faint while the ship flies under it.
class GivesWayToTheShip : public Component {
 public:
  explicit GivesWayToTheShip(Health& ship) : ship_(ship) {}

 private:
  static constexpr float kFaint = 0.3f;
  static constexpr float kReach = 90;
  static constexpr float kPerSecond = 6;

  void OnFrame() override {
    const Rect around = Get<Box>()->ScreenRect();
    // Widens the gauge by 90 on each side, so that it starts to fade before the ship is behind it.
    const Rect reach{around.min - Vec2(kReach), around.max + Vec2(kReach)};
    // The handle is empty once the ship is gone, and then the gauge returns to full strength.
    const bool isUnder = ship_ && reach.Contains(Vec2(Camera::Main()->WorldToScreen(ship_->Owner().Position())));
    Group& group = *Get<Group>();
    // Moves at a fixed pace rather than jumping: from 1 to 0.3 at 6 a second takes about 0.12
    // seconds.
    group.alpha = MoveTowards(group.alpha, isUnder ? kFaint : 1.f, kPerSecond * time::RealDelta());
  }

  Handle<Health> ship_;
};

Object& Header(Object& canvas, UIDisplay& display, Health& ship) {
  Object& header = PlayArea(canvas);
  const Place corner = Place::Against(anchor::kTopRight, {0, 30}, {440, 130});
  display.scoreText = Outlined(Title(header, "Score", corner, "0", kWhite, 116), kBrand.text);
  display.scoreText->align = Align::Right;

  // Low, beside the ship, and out of the way of the waves that come in at the top.
  const Place low = Place::Against(anchor::kBottomLeft, {0, 0}, {460, 104});
  Object& gauge = Pill(header, "Health", low, kBrand.text.WithAlpha(0.72f)).Owner();
  gauge.Add<Group>();
  // Reads the Group of the same object in every frame, so the Group has to be there too.
  gauge.Add<GivesWayToTheShip>(ship);
  Image& bar = ProgressBar(gauge, "Bar", Place::Fill({84, 30, 30, 30}), kMint, kWhite.WithAlpha(0.18f));
  Picture(gauge, "Heart", Place::Against(anchor::kLeft, {10, 0}, Vec2(84)), icon::kHeart, kCoral);
  const Place onBar = Place::Fill({.left = 84, .right = 30});
  display.healthCounterText = Outlined(Title(gauge, "Number", onBar, "", kWhite, 52), kBrand.text);
  // One function keeps the bar's length, its colour and the number in step. The ship is held by a
  // handle because this text outlives it.
  kits::Follow(*display.healthCounterText, [&bar, ship = Handle<Health>(ship)] {
    // A destroyed ship counts as 0, so the gauge ends empty instead of stopping at its last value.
    const int health = ship ? ship->GetHealth() : 0;
    bar.fill = static_cast<float>(health) / tuning::kShipHealth;
    // Of 50 health, 16 gives 0.32 and stays mint, while 15 gives 0.3 and turns to coral.
    bar.color = bar.fill > 0.3f ? kMint : kCoral;
    return std::to_string(health);
  });
  return header;
}

// Starts empty and fully transparent, so nothing shows until the flag of UIDisplay first plays
// "Show".
Text& Announcement(Object& canvas) {
  Text& text = Outlined(
      Title(canvas, "Announcement", Place::Centered({980, 150}, {0, 330}), "", kGold.WithAlpha(0), 110), kBrand.text);
  Animator& animator = text.Owner().Add<Animator>();
  animator.Add(
      Clip("Show").Scale(text.Owner(), {{0, 0.5f}, {0.22f, 1, Ease::OutBack}}).Alpha(text, {{0, 0}, {0.1f, 1}}));
  animator.Add(Clip("Hide").Scale(text.Owner(), {{0, 1}, {0.25f, 1.1f}}).Alpha(text, {{0, 1}, {0.25f, 0}}));
  animator.OnFlag(UIDisplay::shouldDisplayText, true, "Show");
  // Hiding is allowed only out of "Show". Otherwise the flag, unset at the start, could play
  // "Hide", whose fade begins at full strength.
  animator.OnFlag(UIDisplay::shouldDisplayText, false, "Hide", "Show");
  return text;
}

void GameOverPanel(Object& canvas, UIDisplay& display, LevelManager& levels) {
  const kits::GameOverCard card = kits::NewGameOverCard(canvas, GameTheme());
  card.root->SetActive(false);
  // The card is already inactive here, so the search has to take in all children. The delay leaves
  // 0.7 seconds in which the end of the ship can be seen before the card's parts come in.
  for (const auto& entrance : card.root->GetAllInChildren<Entrance>(Search::All)) entrance->delay = kSecondsToSeeTheEnd;
  card.root->Add<UIGameOver>().scoreText = card.score;
  card.best->text = Tr("BEST");
  card.playAgain->clicked.Add(display, &UIDisplay::restartGame);
  card.home->clicked.Add(levels, &LevelManager::LoadMainMenu);
  // From here on UIDisplay holds the panel and decides when to show it.
  display.gameOverPanel = card.root;
  display.highScore = card.best;
}

}  // namespace

// Without an AudioPlayer the answer is no. It is passed around as a callback, so it looks up the
// instance at each call.
bool IsSoundOn() { return AudioPlayer::instance && AudioPlayer::instance->isAudioEnabled; }

void MenuScreen() {
  const Theme theme = GameTheme();
  Object& area = PlayArea(NewCanvas("Menu").Owner());
  MainMenu& menu = area.Add<MainMenu>();
  kits::GameTitle(area, Tr("XENOVOLLEYER"), theme, 20);
  kits::HowToPlay(area, Tr("XENO_HOW"), 240);

  const Place low = Place::Against(anchor::kBottom, {0, 20}, kMainButtonSize);
  ToyButton(area, "Play", low, {Tr("PLAY"), icon::kPlay}, theme).clicked.Add(menu, &MainMenu::StartGame);
  const Place corner = Place::Against(anchor::kBottomRight, {0, 30}, kIconButtonSize);
  // Uses the AudioPlayer directly, so the scene must have made its sounds before this can be
  // clicked.
  kits::IconSwitch(area, corner, kits::kSoundSwitch, IsSoundOn, theme).clicked.Add(menu, [] {
    AudioPlayer::instance->SetAudio();
  });
}

void PlayScreens(Health& ship, LevelManager& levels) {
  Object& canvas = NewCanvas("UIDisplay").Owner();
  UIDisplay& display = canvas.Add<UIDisplay>();
  display._health = ship;
  display.playerShooter = ship.Get<Shooter>();
  // The same constants are given to the pickups, so the times shown here match the effects they
  // stand for.
  display.boostPickup = tuning::kBoostSeconds;
  display.shieldPickup = tuning::kShieldSeconds;
  // Header, Announcement and GameOverPanel are given the canvas after UIDisplay is on it, since
  // the parts they make are stored in that component.
  display.header = Header(canvas, display, ship);
  display.announcementText = Announcement(canvas);
  GameOverPanel(canvas, display, levels);
}

}  // namespace XenoVolley::layout
