/*
 * Turns the tower under a bouncing ball so that a chosen kind of slot, gap, leaves or brambles,
 * meets it on the next ring. Descend holds one press for the whole stage and each frame asks
 * NextRing for the ring and FingerFor for the finger's place. PlayBot clears two stages through
 * the gaps, tries the pause menu, then aims for brambles to end the run.
 */
#include "tests/bots/spiralorchard_bot.h"

#include "games/spiralorchard/layout/tuning.h"
#include "games/spiralorchard/run/game_manager.h"
#include "games/spiralorchard/run/stage.h"
#include "games/spiralorchard/tower/rings.h"

namespace spiralorchard {

using namespace engine;
using namespace tuning;
using playtest::Player;

namespace {

constexpr Vec2 kThumb{540, 700};
// Keeps the finger between x = 30 and x = 1050.
constexpr float kReach = 510;
constexpr float kPixelsPerFrame = 90;
constexpr float kPixelsPerDegree = 1080 / kDegreesPerScreen;
constexpr float kBallYaw = 180;
// Height of the ball's centre over the ring's centre when the two touch.
constexpr float kClearance = kBallRadius + kRingThickness / 2;

// The highest whole ring that the ball has not yet dropped through.
Handle<Object> NextRing(const Object& tower, float ballY) {
  for (const auto& child : tower.Children()) {
    // Returns the first match, so the tower's children must be listed from the top down. A ring
    // counts until the ball is wholly below it.
    if (child->Get<GroundSet>() && child->Position().y - kClearance < ballY) return child;
  }
  return nullptr;
}

bool Suits(const Object& ring, int slot, Aim aim) {
  for (const auto& segment : ring.Children()) {
    if (RoundToInt(segment->LocalEuler().y / kSlotDegrees) % kSlots != slot) continue;
    return aim == (segment->Get<Obstacle>() ? Aim::Brambles : Aim::Leaves);
  }
  // No segment sits in this slot, so it is a gap.
  return aim == Aim::Gaps;
}

// The nearest place for the finger that brings such a slot under the ball.
std::optional<float> FingerFor(const Object& ring, Aim aim, float startAngle, float x) {
  std::optional<float> best;
  for (int slot = 0; slot < kSlots; ++slot) {
    // Places are worked out from the tower's angle at the press, with the finger at kThumb, not
    // from its present angle. They hold only as long as that one press lasts.
    const float turn = AngleBetween(startAngle + ring.LocalEuler().y + slot * kSlotDegrees, kBallYaw);
    const float place = kThumb.x - turn * kPixelsPerDegree;
    if (!Suits(ring, slot, aim) || std::abs(place - kThumb.x) > kReach) continue;
    // With the finger at 540, places at 300 and 700 are 240 and 160 away, so 700 wins.
    if (!best || std::abs(place - x) < std::abs(*best - x)) best = place;
  }
  return best;
}

// How far the finger can travel before the ball comes down on the ring.
float ReachBeforeLanding(const Ball& ball, const Object& ring) {
  constexpr float kFramesPerSecond = 60;
  constexpr float kLagFrames = 3;
  const float speed = ball.Get<Body3D>()->Velocity().y;
  const float height = ball.Owner().Position().y - ring.Position().y - kClearance;
  // The later root of height + speed * t + gravity * t * t / 2 = 0, with gravity negative. The
  // caller asks only while the ball is above the ring's surface, so height is positive and the
  // root is real.
  const float seconds = (speed + std::sqrt(speed * speed - 2 * kGravity.y * height)) / -kGravity.y;
  // A landing 0.5 seconds away is 30 frames, less 3 for lag: 27 frames of 90 pixels, or 2430. At
  // least one frame's travel is always granted.
  return std::max(1.f, seconds * kFramesPerSecond - kLagFrames) * kPixelsPerFrame;
}

void VisitSideMenus(Player& player) {
  player.LookAt("title");
  player.TapControl("Settings");
  player.LookAt("settings");
  player.TapControl("Close");
  player.WaitForControl("Settings");
  player.Press(Key::Back);
  player.LookAt("exit");
  player.TapControl("No");
}

int ClearStage(Player& player, int stage) {
  player.BeginAction();
  const int smashes = Descend(player, Aim::Gaps);
  player.EndAction();
  player.Expect(StoredStage() == stage + 1, "the stage to be cleared");
  player.LookAt("stage_complete");
  player.TapControl("NextStage");
  return smashes;
}

}  // namespace

int Descend(Player& player, Aim aim) {
  player.WaitForControl("Settings");
  player.Wait(0.5f);
  const auto ball = Find<Ball>();
  const Object& tower = Find<Rotator>()->Owner();
  // Read before the finger goes down, since FingerFor measures each turn from it.
  const float startAngle = tower.Euler().y;
  const double deadline = player.Seconds() + 90;

  int smashes = 0;
  int stillFrames = 0;
  Vec2 finger = kThumb;
  player.Down(finger);
  for (float wobble = 2; !ball->IsLevelComplete(); wobble = -wobble) {
    player.Expect(player.Seconds() < deadline, "the stage to end");
    const float y = ball->Owner().Position().y;
    const auto ring = NextRing(tower, y);
    // Kept from before the move, because the smash counted below may use the power up within that
    // frame.
    const bool wasOnPower = ball->IsOnPower();
    // A fall that ends on the very edge of a gap can leave the ball lying there, where no bounce comes: only a turn
    // of the tower that brings the gap under it lets it go on.
    stillFrames = std::abs(ball->Get<Body3D>()->Velocity().y) < 0.01f ? stillFrames + 1 : 0;
    // At the top of a bounce the speed is near zero too, but not for more than ten frames.
    const bool lying = stillFrames > 10;
    if (ring && (lying || (!wasOnPower && y > ring->Position().y + kClearance))) {
      auto place = FingerFor(*ring, lying ? Aim::Gaps : aim, startAngle, finger.x);
      if (!place) place = FingerFor(*ring, Aim::Gaps, startAngle, finger.x);
      // A gap too far off for this bounce would leave the ball landing on whatever passes under
      // it, so it comes down on leaves and tries again from the next bounce.
      if (aim == Aim::Gaps && !lying && place && std::abs(*place - finger.x) > ReachBeforeLanding(*ball, *ring)) {
        place = FingerFor(*ring, Aim::Leaves, startAngle, finger.x);
      }
      // With no suitable place the finger keeps its x.
      finger.x = MoveTowards(finger.x, place.value_or(finger.x), kPixelsPerFrame);
    }
    finger.y += wobble;  // the tower shows a move only at the next one
    player.Move(finger);
    if (wasOnPower && ring && ring->Get<GroundSet>()->IsShattered()) ++smashes;
  }
  if (player.IsDown()) player.Up();
  return smashes;
}

void PlayBot(Player& player) {
  VisitSideMenus(player);
  int smashes = ClearStage(player, 1);
  const int carried = ScoreHandler::_score();
  player.Expect(carried >= 20, "a score of 20 from the first stage");
  smashes += ClearStage(player, 2);
  player.Expect(ScoreHandler::_score() >= carried + 20, "the run to go on through the second stage");
  player.Expect(smashes > 0, "a ring to be smashed");

  player.WaitForControl("Settings");
  // A small drag gets the stage going, so that Back opens the pause panel and not the exit
  // question seen on the title.
  player.Drag(kThumb, kThumb + Vec2(30, 0));
  player.Press(Key::Back);
  player.LookAt("pause");
  player.TapControl("Resume");
  player.Wait(0.5f);
  player.Press(Key::Back);
  player.TapControl("Home");

  Descend(player, Aim::Brambles);
  player.Wait(1);
  player.LookAt("run_over");
}

}  // namespace spiralorchard
