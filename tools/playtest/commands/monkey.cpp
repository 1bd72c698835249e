/*
 * Plays a game with random input. Each turn brings the player back into the game if it has left,
 * then draws one prank by weight and waits a moment. The choices come from one seeded dice, so
 * adding, dropping or reordering a draw changes all that follows for the same seed. If the app
 * quits during a turn, AppHasQuit ends that turn, the player restarts and play goes on.
 */
#include "tools/playtest/commands/monkey.h"

#include <numeric>

#include "engine/render/screen.h"
#include "hub/core/loader/scene_loader.h"
#include "tools/playtest/driver/sight.h"

namespace playtest {
namespace {

using engine::Key;

constexpr int kSecondFinger = 1;
// The header leads out of the game, so most touches keep below it and leave it to the pranks that aim at it.
constexpr float kHeaderHeight = 200;
constexpr float kHeaderChance = 0.05f;

bool IsInHeader(const engine::SeenControl& control) {
  return control.object->IsWithin(hub::SceneLoader::Instance->headerCanvas->Owner());
}

}  // namespace

Monkey::Monkey(Player& player, std::string_view game, std::uint64_t seed) : player_(player), game_(game), dice_(~seed) {
  player_.limitsPresses = false;
  // Leaves interstitials up for the monkey to meet; ReturnToGame turns the closing on for its own
  // steps only.
  player_.closesInterstitials = false;
}

// The time is the player's clock, read after each turn, so at least one turn is played even for
// zero seconds, and the last may run over.
void Monkey::Play(float seconds) {
  const double end = player_.Seconds() + seconds;
  do {
    try {
      ReturnToGame();
      PlayOnePrank();
    } catch (const AppHasQuit&) {
      player_.Restart();
    }
  } while (player_.Seconds() < end);
  ReturnToMenu();
}

void Monkey::ReturnToGame() {
  if (hub::SceneLoader::Instance->IsLoading()) {
    player_.Tap(AnyPoint());
    WaitForLoadingToGo();
  }
  if (!player_.IsAtMenu()) return;
  // An ad that the game asked for may yet come up over the menu.
  player_.closesInterstitials = true;
  player_.Leave();
  player_.Open(game_);
  player_.closesInterstitials = false;
}

// The loading screen waits beneath an ad, so one that comes up over it is seen through first.
void Monkey::WaitForLoadingToGo() {
  const auto isGoneOrCovered = [this] { return !hub::SceneLoader::Instance->IsLoading() || player_.App().AdShowing(); };
  // Looks again after each ad, since closing one does not mean that loading is over.
  while (hub::SceneLoader::Instance->IsLoading()) {
    player_.WaitUntil("the loading screen to go", isGoneOrCovered);
    if (player_.App().AdShowing()) SitThroughAd();
  }
}

void Monkey::ReturnToMenu() {
  try {
    // Leaving may itself make the app quit, and here that is outside the handler in Play.
    player_.Leave();
  } catch (const AppHasQuit&) {
    player_.Restart();
  }
}

void Monkey::PlayOnePrank() {
  static constexpr Prank kPranks[] = {
      {50, &Monkey::TapControl},  {10, &Monkey::DoubleTapControl},
      {60, &Monkey::TapAnywhere}, {12, &Monkey::Hold},
      {50, &Monkey::Drag},        {10, &Monkey::DragFromControl},
      {6, &Monkey::CancelTouch},  {8, &Monkey::UseTwoFingers},
      {5, &Monkey::PressBack},    {3, &Monkey::PressOtherKey},
      {2, &Monkey::Type},         {8, &Monkey::Idle},
      {3, &Monkey::LoseFocus},    {2, &Monkey::Pause},
      {4, &Monkey::Stall},        {2, &Monkey::OpenLeaderboard},
      {2, &Monkey::Leave},
  };
  // About half the time an ad stays up, so that pranks are also played while it shows.
  if (player_.App().AdShowing() && dice_.Chance(0.5f)) return SitThroughAd();

  const auto addWeight = [](int sum, const Prank& prank) { return sum + prank.weight; };
  // Int leaves out its upper bound, so the lot is below the sum of the weights, 237, and the walk
  // below cannot pass the end of the table. A lot of 115 loses 50, then 10, and the 55 left is
  // under 60: TapAnywhere.
  int lot = dice_.Int(0, std::accumulate(std::begin(kPranks), std::end(kPranks), 0, addWeight));
  const Prank* prank = kPranks;
  while (lot >= prank->weight) lot -= prank++->weight;
  (this->*prank->play)();
  Dawdle(0.25f);
}

void Monkey::TapControl() { player_.Tap(AnyControl()); }

void Monkey::DoubleTapControl() {
  const Vec2 point = AnyControl();
  player_.Tap(point);
  Dawdle(0.05f);
  // The first tap may have led to the menu, where the same point could open something else.
  if (!player_.IsAtMenu()) player_.Tap(point);
}

void Monkey::TapAnywhere() { player_.Tap(AnyPoint()); }

void Monkey::Hold() {
  player_.Down(AnyPoint());
  Dawdle(1.5f);
  player_.Up();
}

void Monkey::Drag() {
  // Both points are drawn in statements of their own. C++ does not fix the order in which
  // arguments are evaluated, so drawing them inside the call could give other points for the same
  // seed.
  const Vec2 from = AnyPoint();
  const Vec2 to = AnyPoint();
  player_.Drag(from, to, dice_.Float(0, 0.5f));
}

void Monkey::DragFromControl() {
  const Vec2 from = AnyControl();
  player_.Drag(from, AnyPoint());
}

void Monkey::CancelTouch() {
  player_.Down(dice_.Chance(0.5f) ? AnyControl() : AnyPoint());
  if (dice_.Chance(0.5f)) player_.Glide(AnyPoint(), 0.1f);
  player_.Cancel();
}

// Puts two fingers down and lifts them in either order. The fingers are 0 and 1, so 1 - firstUp is
// the other one. On controls they stay still, and elsewhere each glides before it lifts.
void Monkey::UseTwoFingers() {
  const bool onControls = dice_.Chance(0.5f);
  player_.Down(onControls ? AnyControl() : AnyPoint());
  player_.Down(onControls ? AnyControl() : AnyPoint(), kSecondFinger);
  const int firstUp = dice_.Int(0, 2);
  if (!onControls) player_.Glide(AnyPoint(), 0.15f, firstUp);
  player_.Up(firstUp);
  if (!onControls) player_.Glide(AnyPoint(), 0.15f, 1 - firstUp);
  player_.Up(1 - firstUp);
}

void Monkey::PressBack() {
  // With the switch off the prank does nothing, but it keeps its weight, so the odds of the others
  // stay the same.
  if (pressesBack) player_.Press(Key::Back);
}

void Monkey::PressOtherKey() {
  static constexpr Key kKeys[] = {Key::Space, Key::P, Key::R, Key::Backspace, Key::Enter};
  player_.Press(dice_.Pick(kKeys));
}

void Monkey::Type() {
  static constexpr std::string_view kTexts[] = {"a",         "Sam",  " ",
                                                "<b>{}%s\"", "سلام", "0123456789012345678901234567890"};
  player_.Type(dice_.Pick(kTexts));
}

void Monkey::Idle() { Dawdle(3); }

void Monkey::LoseFocus() {
  if (dice_.Chance(0.5f)) player_.Down(AnyPoint());
  player_.App().Engine().SetFocus(false);
  // Lifts the finger while the focus is away, and is called even if none was put down.
  player_.Up();
  Dawdle(0.5f);
  player_.App().Engine().SetFocus(true);
}

void Monkey::Pause() {
  engine::Engine& engine = player_.App().Engine();
  // Focus goes before the pause begins and returns after it ends, with one step and a jump of the
  // clock in between.
  engine.SetFocus(false);
  engine.SetPaused(true);
  player_.Step();
  // Half the time the app is away for one minute, otherwise for 1 to 2879 minutes, just under two
  // days.
  player_.App().SkipClock(std::chrono::minutes(dice_.Chance(0.5f) ? 1 : dice_.Int(1, 48 * 60)));
  engine.SetPaused(false);
  engine.SetFocus(true);
}

void Monkey::Stall() {
  // One to four long frames, stepped on the app itself and not through the player's own Step.
  for (int frames = dice_.Int(1, 5); frames > 0; --frames) player_.App().Step(dice_.Float(0.05f, 0.3f));
}

void Monkey::OpenLeaderboard() {
  const auto button = FindControl(*hub::SceneLoader::Instance->LeaderBoardBtn);
  if (!button) return;
  player_.Tap(button->touchPoint);
  Dawdle(0.5f);
  TapControl();
  Drag();
  const auto back = FindControl(*hub::SceneLoader::Instance->menuBtn);
  // The random tap and drag may already have closed the leaderboard, so its state is checked again
  // before the tap on the way back.
  if (back && hub::SceneLoader::Instance->isLeaderboardActive) player_.Tap(back->touchPoint);
}

void Monkey::Leave() { player_.Leave(); }

// Call it only while an ad is showing: whatever is not an interstitial is handled as a video,
// watched about 7 times in 10 and otherwise abandoned.
void Monkey::SitThroughAd() {
  if (player_.App().AdShowing() == platform::AdScreen::Format::Interstitial) {
    player_.CloseInterstitial();
  } else if (dice_.Chance(0.7f)) {
    player_.WatchVideo();
  } else {
    player_.AbandonVideo();
  }
}

engine::Vec2 Monkey::AnyPoint() {
  const Vec2 screen = engine::screen::Size();
  const float x = dice_.Float(0, screen.x);
  // Heights count from the bottom, so the header is at the top end. On a screen 1920 high, 19
  // points in 20 are drawn from 0 to 1720, and the rest from the full height.
  const float top = dice_.Chance(kHeaderChance) ? screen.y : screen.y - kHeaderHeight;
  return {x, dice_.Float(0, top)};
}

engine::Vec2 Monkey::AnyControl() {
  auto controls = engine::ReachableControls();
  const bool onlyWayOut =
      hub::SceneLoader::Instance->isLeaderboardActive || hub::SceneLoader::Instance->isChallengeActive;
  // While the leaderboard or a challenge is open the header's controls stay in the draw, as they
  // may be the only way out.
  if (!onlyWayOut) std::erase_if(controls, IsInHeader);
  // Pick needs something to choose from, so with no control in reach any point will do.
  return controls.empty() ? AnyPoint() : dice_.Pick(controls).touchPoint;
}

void Monkey::Dawdle(float longest) { player_.Wait(dice_.Float(0, longest)); }

}  // namespace playtest
