/*
 * Flies a ball through moving hoops by trying out many tap patterns in a small simulation and
 * tapping only when the best of them begins at once. FlyThrough reads the next hoop and the ball
 * from the scene on each pass of its loop, asks ShouldTap, runs the tap or an idle step, and lets
 * Tally read the score. Nothing of a plan is kept between frames, so errors in the forecast are
 * put right by the next search. Around this, PlayBot visits the title screens, flies for a goal of
 * hoops and swishes, and checks the revive and the restart.
 */
#include "tests/bots/winghoop_bot.h"

#include "games/winghoop/hoops/rim_behaviour.h"
#include "games/winghoop/hoops/rim_parts.h"
#include "games/winghoop/layout/tuning.h"
#include "games/winghoop/run/game_manager.h"

namespace winghoop {

using namespace engine;
using playtest::Player;

namespace {

constexpr int kGoalHoops = 25;
constexpr int kGoalStreak = 3;
constexpr int kMostRuns = 3;

constexpr float kFrame = 1.f / 60;
constexpr int kFramesBetweenTaps = 9;
constexpr int kFarthestLook = 200;  // frames
constexpr float kEdgeRoom = 0.15f;
// Marks a plan that fails. ShouldTap takes a little off for each tap, so a failed plan comes out
// below this and can never replace the best so far.
constexpr float kHopeless = -100;

struct Ball {
  Vec2 position;
  Vec2 velocity;
};

// A hoop as the bot sees it now, and how fast it seems to move.
struct Target {
  Vec2 center;
  Vec2 toRim;
  float climb;
};

Handle<Object> NextZone() {
  for (const auto& hoop : FindAll<RimBehaviour>()) {
    // The first hoop not yet scored is the target, and its trigger zone stands for the opening.
    if (!hoop->IsScored()) return hoop->Owner().GetInChildren<RimTrigger>()->Owner();
  }
  return nullptr;
}

// A way to fly: wait, tap a few times at an even beat, then fall.
struct Plan {
  int wait = 0;
  int taps = 0;
  int beat = kFramesBetweenTaps;

  // With wait 4, beat 9 and 3 taps, this is true at frames 4, 13 and 22. At 31 the quotient is 3,
  // which is no longer below taps. A plan without taps is never true.
  bool TapsAt(int frame) const { return frame >= wait && (frame - wait) % beat == 0 && (frame - wait) / beat < taps; }
};

// Flies a plan in the mind. The result is how far the ball stays from the rim, if it falls through the hoop.
float Clearance(const Plan& plan, Ball ball, Target hoop) {
  constexpr float kMovingSeconds = 0.7f;
  float clearance = kFar;
  bool above = ball.position.y > hoop.center.y - 1;  // or on its way through
  for (int frame = 0; frame < kFarthestLook; ++frame) {
    // A tap replaces the velocity and does not add to it, so the speed of the fall before it has
    // no effect on the jump.
    if (plan.TapsAt(frame)) ball.velocity = {tuning::kForwardSpeed, tuning::kJumpSpeed};
    ball.velocity.y -= tuning::kGravity * kFrame;
    ball.position += ball.velocity * kFrame;
    // The hoop's climb is carried on for the first 0.7 s only, about 42 frames. After that the
    // forecast leaves it standing, because a speed seen now says little about later.
    if (static_cast<float>(frame) * kFrame < kMovingSeconds) hoop.center.y += hoop.climb * kFrame;

    const float reach = tuning::kBallRadius + kEdgeRoom;
    if (ball.position.y > tuning::kCeilingY - reach || ball.position.y < tuning::kFloorY + reach) return kHopeless;
    const Vec2 offset = ball.position - hoop.center;
    // The rim is met at two points, one on each side of the center, and the nearer one decides the
    // clearance.
    const float toRim = std::min(glm::length(offset - hoop.toRim), glm::length(offset + hoop.toRim));
    clearance = std::min(clearance, toRim - tuning::kBallRadius - tuning::kRimRadius);

    // Past the far side without having dropped through, the hoop is missed.
    if (offset.x > hoop.toRim.x) return kHopeless;
    if (offset.x < -hoop.toRim.x) {
      // Until the ball is over the opening, its side is noted afresh in each frame. A ball that
      // comes in from below therefore fails in the next branch, even if it would rise through the
      // hoop.
      above = offset.y > 0;
    } else if (!above) {
      return kHopeless;
    } else if (offset.y < -reach) {
      return clearance;
    }
  }
  return kHopeless;
}

// Whether the best plan begins with a tap. Of plans that are about as good, the laziest wins.
bool ShouldTap(const Ball& ball, const Target& hoop) {
  constexpr int kMostTaps = 9;
  constexpr float kEffort = 0.01f;
  // The empty plan, which only falls, is the one to beat, so without a better one there is no tap.
  float best = Clearance({}, ball, hoop);
  bool tap = false;
  // The later starts are tried so that a better moment to come can hold the finger back now. In
  // all 11 waits, 19 beats and 9 tap counts are flown, 1881 plans for one decision.
  for (const int wait : {0, 2, 4, 7, 10, 14, 19, 25, 32, 40, 50}) {
    for (int beat = kFramesBetweenTaps; beat < 64; beat += 3) {
      for (int taps = 1; taps <= kMostTaps; ++taps) {
        // One tap with a clearance of 0.50 is worth 0.49, and three taps with 0.51 are worth 0.48,
        // so the single tap wins.
        const float worth = Clearance({wait, taps, beat}, ball, hoop) - kEffort * static_cast<float>(taps);
        if (worth <= best) continue;
        best = worth;
        tap = wait == 0;
      }
    }
  }
  // With no way through in sight, it stays above the hoop.
  return best > kHopeless ? tap : ball.position.y < hoop.center.y + 1 && ball.velocity.y < 0;
}

// Counts what the score display shows: a swish is worth more than 1.
class Tally {
 public:
  Flight flight;

  // Has to run after each frame, since two hoops between calls would be taken for one. A score
  // going from 5 to 7 counts one hoop and lengthens the streak; from 5 to 6 counts one hoop and
  // sets the streak to 0.
  void Update() {
    const int gain = run_->Score() - std::exchange(score_, run_->Score());
    if (gain == 0) return;
    ++flight.hoops;
    streak_ = gain > 1 ? streak_ + 1 : 0;
    flight.longestStreak = std::max(flight.longestStreak, streak_);
  }

 private:
  // Has to be declared before the score, which is read through it when the object is made.
  // Starting from the present score lets a tally made in mid-run count only the hoops that follow.
  Handle<ScoreController> run_ = Find<ScoreController>();
  int score_ = run_->Score();
  int streak_ = 0;
};

void VisitTitleScreens(Player& player) {
  player.LookAt("title");
  player.TapControl("Settings");
  player.LookAt("settings");
  player.TapControl("Setting/Close");
  player.TapControl("Challenges");
  player.LookAt("challenges");
  player.TapControl("HeaderBack");
  player.WaitForControl("Settings");
  player.Press(Key::Back);
  player.LookAt("exit");
  player.TapControl("No");
  player.WaitForControl("Settings");
}

void PlayAgain(Player& player) {
  player.TapControl("PlayAgain");
  player.WaitForControl("Settings");
}

// Leaves the ball flying, or the revive on offer.
void FlyToTheGoal(Player& player) {
  for (int run = 0; run < kMostRuns; ++run) {
    player.BeginAction();
    const Flight flight = FlyThrough(player, kGoalHoops);
    player.EndAction();
    if (flight.hoops >= kGoalHoops && flight.longestStreak >= kGoalStreak) return;
    // A flight with its hoops but too short a streak is still in the air here, so this wait has to
    // cover the fall as well.
    player.WaitForControl("PlayAgain", 15);
    PlayAgain(player);
  }
  player.Fail("no run passed 25 hoops with three swishes in a row");
}

}  // namespace

void ReachTitle(Player& player) {
  player.WaitUntil("the consent panel or the title",
                   [&] { return player.CanTap("Accept") || player.CanTap("Settings"); });
  if (player.CanTap("Accept")) player.TapControl("Accept");
  player.WaitForControl("Settings");
}

Flight FlyThrough(Player& player, int hoops) {
  const auto body = Find<PlayerBehaviour>()->Get<Body2D>();
  Tally tally;
  Handle<Object> lastZone;
  float lastHeight = 0;
  double lastSeen = 0;
  while (tally.flight.hoops < hoops && !GameManager::Instance->IsGameOver()) {
    const Handle<Object> zone = NextZone();
    const Vec2 center = zone->Position2D();
    // The speed comes from two sightings of the same zone. For a new zone the last height belongs
    // to another hoop, so it counts as still for one frame.
    const float climb =
        zone == lastZone ? (center.y - lastHeight) / static_cast<float>(player.Seconds() - lastSeen) : 0;
    lastZone = zone;
    lastHeight = center.y;
    lastSeen = player.Seconds();

    const float halfWidth = std::get<shape2d::Box>(zone->Get<Collider2D>()->Shape()).size.x / 2 + tuning::kZoneInset;
    // The offset runs along the zone's own right, so a tilted hoop gets tilted rim points.
    const Target hoop{center, Vec2(zone->Right()) * halfWidth, climb};
    // A kinematic body is not moved by gravity, so the ball hangs until the first tap and no
    // search is needed for it.
    const bool hanging = body->Kind() == BodyKind::Kinematic;
    if (hanging || (player.CanPress() && ShouldTap({body->Owner().Position2D(), body->Velocity()}, hoop))) {
      player.Tap(kSky);
    } else {
      player.Step();
    }
    tally.Update();
  }
  return tally.flight;
}

void PlayBot(Player& player) {
  // The panel may not come up at all. Half a second is given to picture it, and ReachTitle copes
  // with either case afterwards.
  if (player.WaitAtMost(0.5f, [&] { return player.CanTap("Accept"); })) {
    player.LookAt("consent");
    player.TapControl("Accept");
    player.Shot("splash");
  }
  ReachTitle(player);
  VisitTitleScreens(player);
  FlyToTheGoal(player);

  player.WaitForControl("Revive");
  player.LookAt("revive");
  player.Revive();
  player.LookAt("revived");
  player.Expect(!GameManager::Instance->IsGameOver(), "the run to go on after the revive");

  // One tap and then no more: the ball is left to itself until the run ends.
  player.Tap(kSky);
  player.WaitForControl("PlayAgain");
  player.LookAt("game-over");
  PlayAgain(player);
  player.Expect(Find<ScoreController>()->Score() == 0, "a fresh run");
}

}  // namespace winghoop
