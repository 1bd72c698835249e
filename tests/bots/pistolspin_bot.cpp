/*
 * Plays the pistol game by timing: it watches the spin and fires when the lean would push the
 * pistol the way it should go. ClimbTo runs the loop frame by frame, asks ShouldFire when to
 * press, and counts magazines and wraps from changes in the game's own state. The pistol exists as
 * a left and a right copy, so sideways distances are taken round the wrap. PlayBot goes from the
 * first start through the gift and the shop to a normal run and a challenge, and needs a fresh
 * player, since it expects the name entry and exactly 100 coins.
 */
#include "tests/bots/pistolspin_bot.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "games/pistolspin/challenges/challenge_rules.h"
#include "games/pistolspin/climb/pickups.h"
#include "games/pistolspin/climb/score.h"
#include "games/pistolspin/pistol/gun.h"
#include "games/pistolspin/pistol/gun_collider.h"
#include "games/pistolspin/run/dead.h"
#include "games/pistolspin/run/main_menu.h"
#include "games/pistolspin/shop/gun_ui.h"
#include "games/pistolspin/shop/wallet.h"

namespace pistolspin {

using namespace engine;
using namespace PistolSpin;
using playtest::Player;

namespace {

constexpr int kGoalScore = 50;
constexpr int kMostRuns = 3;
constexpr Vec2 kFireSpot{540, 600};
constexpr float kCruisingLean = -22;
constexpr float kSteepestLean = 50;
constexpr float kAimTolerance = 6;

// The copy nearer to x = 0 is the one in view, so a change of this answer means that the pistol
// has wrapped.
bool IsRightCopyInView() {
  return std::abs(Gun::gunRight->Owner().Position().x) < std::abs(Gun::gunLeft->Owner().Position().x);
}

// The tilt to fire at: towards a magazine that is in view above, or else a steady drift to the right.
float WantedLean(Vec2 pistol) {
  constexpr float kLeanPerUnit = -40;
  constexpr float kWidth = GunCollider::kCopyDistance;
  for (const auto& magazine : FindAll<Bullet>()) {
    const Vec2 offset = magazine->Owner().Position2D() - pistol;
    if (offset.y < 1 || !magazine->Get<Collider>()->IsEnabled()) continue;
    // Takes the shorter way round. If the width were 10, an offset of 7 would become -3, three
    // units to the left.
    const float across = Wrap(offset.x + kWidth / 2, kWidth) - kWidth / 2;
    // A target to the right needs a negative lean: 1 unit across gives -40, and 1.5 gives -60,
    // held at -50. The first magazine that fits is taken, not the nearest.
    if (std::abs(across) < 2) return std::clamp(across * kLeanPerUnit, -kSteepestLean, kSteepestLean);
  }
  return kCruisingLean;
}

bool ShouldFire() {
  constexpr float kStillRising = 3.5f;
  constexpr float kFallingFast = -4;
  constexpr float kDangerDepth = 3.5f;
  const Body2D& body = *Gun::gunRight;
  // While the pistol still rises fast, a shot would waste ammo on height that it gains anyway.
  if (Gun::ammo == 0 || Gun::recoil || body.Velocity().y > kStillRising) return false;
  // The opening shot waits only for the fall to begin and takes any lean.
  if (Gun::firstShot) return body.Velocity().y < 0;
  const Vec2 position = body.Owner().Position2D();
  const float lean = AngleBetween(0.f, body.Owner().Angle());
  const bool inDanger = position.y < Camera::Main()->Owner().Position().y - kDangerDepth;
  // Low in the view and falling fast, the bot cannot wait for a good angle, so any lean under 100
  // to either side will do.
  if (inDanger && body.Velocity().y < kFallingFast) return std::abs(lean) < 2 * kSteepestLean;
  // When cruising at -22, this means a lean between -28 and -16.
  return std::abs(lean - WantedLean(position)) < kAimTolerance;
}

void GoThroughFirstStart(Player& player) {
  for (const char* key : {"KeyS", "KeyA", "KeyM"}) player.TapControl(key);
  player.LookAt("name");
  player.TapControl("Confirm");
  player.Expect(MainMenu::username == "SAM", "the name to be taken");
  player.LookAt("main-menu");
  player.TapControl("Settings");
  player.LookAt("settings");
  // The first Back leaves the settings. The second, pressed on the main menu, brings up the exit
  // hint.
  player.Press(Key::Back);
  player.WaitForControl("Play");
  player.Press(Key::Back);
  player.LookAt("exit-hint");
  player.Wait(3);
}

void BuyPistolWithGift(Player& player) {
  player.TapControl("Gift");
  player.LookAt("gift");
  player.TapControl("Claim");
  player.LookAt("gift-claimed");
  player.Expect(Wallet::coins == 100, "a gift of 100 coins");
  player.TapControl("GiftMenu/Close");
  TurnCarousel(player, 1);
  player.LookAt("for-sale");
  player.Expect(GunUI::isBuyable, "the second pistol to be for sale");
  // Play doubles as the buy button while the pistol shown is for sale, so this tap spends coins
  // and starts no run.
  player.TapControl("Play");
  player.Expect(!GunUI::isBuyable && Wallet::coins < 100, "the pistol to be bought");
  // Turns back to the first pistol, so that the runs below are played with that one.
  TurnCarousel(player, -1);
  player.Expect(MainMenu::gunNumber == 0, "the free pistol to be selected");
}

void FallAndReturn(Player& player) {
  // A run can end on either of two screens. The one with a reward has to be claimed first, and
  // Continue is tapped after it.
  player.WaitUntil(
      "the run's end", [&] { return player.CanTap("Continue") || player.CanTap("Claim"); }, 20);
  if (player.CanTap("Claim")) {
    player.LookAt("reward");
    player.TapControl("Claim");
    player.LookAt("dead-after-reward");
  } else {
    player.LookAt("dead");
  }
  player.TapControl("Continue");
  player.WaitForControl("Play");
}

void ReachTheGoal(Player& player) {
  for (int run = 0; run < kMostRuns; ++run) {
    player.TapControl("Play");
    player.BeginAction();
    const Climb climb = ClimbTo(player, Dead::kRewardScore);
    player.EndAction();
    FallAndReturn(player);
    // One run has to show all three. A run that falls short is dropped and the next starts from
    // nothing.
    if (climb.score >= kGoalScore && climb.magazines > 0 && climb.wraps > 0) return;
  }
  player.Fail("no run reached 50 points with a magazine and a wrap");
}

void EarnAStar(Player& player) {
  for (int run = 0; run < kMostRuns && StoredStars(0, kPoints) == 0; ++run) {
    player.TapControl("Challenges");
    player.LookAt("challenges");
    player.TapControl("0/Challenge1");
    player.LookAt("challenge-window");
    player.TapControl("Start");
    // ClimbTo also returns when the pistol dies, so the score is checked before the star and the
    // pause panel are looked for.
    if (ClimbTo(player, kChallengeRules[kPoints].first).score >= kChallengeRules[kPoints].first) {
      player.Wait(0.35f);
      player.Shot("star");
      player.Press(Key::Back);
      player.LookAt("pause");
      player.TapControl("Resume");
    }
    FallAndReturn(player);
  }
  player.Expect(StoredStars(0, kPoints) > 0, "a star for 25 points");
}

}  // namespace

Climb ClimbTo(Player& player, int score) {
  player.WaitFor<Gun>();
  const Handle<Dead> dead = Find<Dead>();
  Climb climb;
  int ammo = Gun::ammo;
  bool rightInView = true;
  while (Score::currentScore < score && !dead->HasEnded()) {
    // The finger stays down until the shot shows as recoil or the ammo is gone. It has to come up
    // before the next press can begin.
    if (player.IsDown() && (Gun::recoil || Gun::ammo == 0)) {
      player.Up();
    } else if (!player.IsDown() && player.CanPress() && ShouldFire()) {
      player.Down(kFireSpot);
    } else {
      player.Step();
    }
    // Shots only lower the ammo, so a rise means that a magazine was picked up.
    if (std::exchange(ammo, Gun::ammo) < Gun::ammo) ++climb.magazines;
    if (std::exchange(rightInView, IsRightCopyInView()) != IsRightCopyInView()) ++climb.wraps;
  }
  // The loop may end in the middle of a press, which must not carry over to the next screen.
  if (player.IsDown()) player.Up();
  climb.score = Score::currentScore;
  return climb;
}

void TurnCarousel(Player& player, int direction) {
  player.WaitForControl("Play");
  // With direction 1 the finger goes from 250 right of the centre to 250 left of it, which brings
  // up the next pistol; -1 goes back.
  const Vec2 reach{250 * direction, 0};
  player.Drag(screen::Size() / 2.f + reach, screen::Size() / 2.f - reach);
  player.Wait(0.6f);
}

void PlayBot(Player& player) {
  GoThroughFirstStart(player);
  BuyPistolWithGift(player);
  ReachTheGoal(player);
  EarnAStar(player);
}

}  // namespace pistolspin
