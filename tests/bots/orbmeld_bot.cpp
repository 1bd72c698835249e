/*
 * Plays the sling game by geometry: it looks for a ball of the loaded colour that can be hit
 * straight or off a side wall, and pulls the opposite way. PlayRun shoots at such targets until
 * score and explosions reach the goal, then wastes balls on purpose so that the run ends.
 * ExplosionWatch has no event to listen to and reads the floating labels, so it has to look again
 * and again during the waits. After the runs, PlayBot goes out to the menu and back in to buy a
 * ball set.
 */
#include "tests/bots/orbmeld_bot.h"

#include <set>

#include "engine/ui/graphic.h"
#include "games/orbmeld/balls/ball_physic_handler.h"
#include "games/orbmeld/game_manager.h"
#include "games/orbmeld/layout/tuning.h"
#include "games/orbmeld/shop/ball_set_shop.h"

namespace orbmeld {

using namespace engine;
using Gearkit::CoinManager_OM;
using playtest::Player;

namespace {

constexpr int kRuns = 3;
constexpr int kGoalScore = 60;
constexpr int kGoalExplosions = 3;

constexpr Vec3 kGrip{0, 1.1f, 0};  // on the input surface
constexpr float kPull = 2;
constexpr float kGentlePull = 1;
constexpr float kAimSeconds = 0.35f;
constexpr float kSettledSpeed = 0.4f;
constexpr float kSettleSeconds = 2.5f;
constexpr float kPixelsPerEntry = 400;

int Score() { return Gearkit::ScoreManager_OM::Instance->Score(); }

std::vector<Handle<Ball_OM>> BoardBalls() {
  auto balls = FindAll<Ball_OM>();
  // Leaves out balls whose physics is off, so that they neither block a line nor count as targets.
  std::erase_if(balls, [](const auto& ball) { return !ball->BallPhysicHandler->UsingPhysic(); });
  return balls;
}

bool HasSettled() {
  // An empty table counts as settled.
  return std::ranges::all_of(BoardBalls(),
                             [](const auto& ball) { return glm::length(ball->RigidBody->Velocity()) < kSettledSpeed; });
}

// Balls grow as they merge: the size that a ball is drawn at.
float Radius(const Ball_OM& ball) { return ball.Owner().LocalScale().x; }

// Tells whether a ball moving from one point to the other would touch this one. Only a ball whose
// centre lies between the two ends counts, and it blocks when its distance from the line is less
// than both radii together. With a line from z = 0 to z = 4 and a ball at x = 0.3, z = 2, ahead is
// 2 and the distance is 0.3.
bool IsInTheWay(Vec3 from, Vec3 to, const Ball_OM& ball) {
  const Vec3 along = Normalized(to - from);
  const Vec3 offset = ball.Owner().Position() - from;
  const float ahead = glm::dot(offset, along);
  return ahead > 0 && ahead < glm::distance(from, to) &&
         glm::length(offset - along * ahead) < tuning::kBallRadius + Radius(ball);
}

// Where to aim for a ball: straight at it, or where the line to it off a side wall meets that wall.
struct Line {
  Vec3 aim{0};
  bool blocked = false;
  bool offWall = false;
};

std::vector<Line> LinesTo(Vec3 barrel, const Ball_OM& target, const std::vector<Handle<Ball_OM>>& balls) {
  const Vec3 place = target.Owner().Position();
  const auto blocked = [&](Vec3 from, Vec3 to) {
    // The target is left out, or it could stand in the way of its own line.
    return std::ranges::any_of(
        balls, [&](const auto& other) { return other.Get() != &target && IsInTheWay(from, to, *other); });
  };
  std::vector<Line> lines{{.aim = place, .blocked = blocked(barrel, place)}};
  for (const float side : {-1.f, 1.f}) {
    // The line where the centre of a moving ball turns back, one radius inside the side wall.
    const float wall = side * (tuning::kHalfWidth - tuning::kBallRadius);
    // Aiming at the target's mirror image gives equal angles in and out. With the wall at 2, the
    // target at x = 1 and the barrel at x = 0, the image is at 3, the share is 2/3 and the bounce
    // lies at x = 2.
    const Vec3 mirrored{2 * wall - place.x, place.y, place.z};
    const float share = (wall - barrel.x) / (mirrored.x - barrel.x);
    // Outside this range the wall does not lie between the barrel and the image, so there is no
    // bounce to aim at.
    if (share <= 0 || share >= 1) continue;
    const Vec3 bounce = barrel + (mirrored - barrel) * share;
    // Both legs have to be free, the one to the wall and the one back.
    lines.push_back({.aim = bounce, .blocked = blocked(barrel, bounce) || blocked(bounce, place), .offWall = true});
  }
  return lines;
}

// A ball of the loaded colour in plain view, straight or off a side wall, the fuller the better; failing that, the
// least that there is.
Vec3 ChooseTarget(const Ball_OM& loaded) {
  const Vec3 barrel = loaded.Owner().Position();
  const auto balls = BoardBalls();
  Vec3 aim{0};
  int best = -1000;
  for (const auto& ball : balls) {
    // Balls level with the barrel or behind it are no targets.
    if (ball->Owner().Position().z <= barrel.z) continue;
    // With a score of 3, a matching ball rates 23 straight, 22 off a wall and 13 if blocked, while
    // one of another colour rates -3 at best. The 20 keeps a blocked match ahead of a clear ball
    // of the wrong colour.
    const int value = ball->Type() == loaded.Type() ? 20 + ball->CurrentScore : -ball->CurrentScore;
    for (const Line& line : LinesTo(barrel, *ball, balls)) {
      // A straight line is the surer of two clear ones.
      const int worth = value - (line.blocked ? 10 : 0) - (line.offWall ? 1 : 0);
      // The first of equals stays. With no ball beyond the barrel, the aim remains the world's
      // origin.
      if (worth > best) std::tie(best, aim) = std::tuple(worth, line.aim);
    }
  }
  return aim;
}

// For spending a ball: a way up the table that passes the fewest of its colour.
Vec3 EmptyLane(const Ball_OM& loaded) {
  constexpr std::array kLanes{Vec3(-2.3f, 0, 1), Vec3(-1.2f, 0, 2), Vec3(0, 0, 2), Vec3(1.2f, 0, 2), Vec3(2.3f, 0, 1)};
  const auto balls = BoardBalls();
  // Counts only balls of the loaded colour, since hitting others does not matter here. If lanes
  // tie, the earliest in the list is taken.
  return std::ranges::min(kLanes, {}, [&](Vec3 end) {
    return std::ranges::count_if(balls, [&](const auto& ball) {
      return ball->Type() == loaded.Type() && IsInTheWay(loaded.Owner().Position(), end, *ball);
    });
  });
}

// Counts explosions by what the screen shows: each sends its own gold "+5" to "+8" up from the table, while a ball
// that only dies sends at most "+4". Two explosions close together show as two.
class ExplosionWatch {
 public:
  void Look() {
    for (const auto& label : FindAll<Text>()) {
      const Handle<Object> popup = label->Owner().Parent();
      const bool isGain = std::ranges::find(kGains, label->text) != kGains.end();
      // A label stays up for several looks, so its id is remembered and counts once. The insert
      // comes last in the condition, so labels that fail the other tests are not remembered and
      // can still count later.
      if (popup && popup->name == "FloatingText" && isGain && seen_.insert(label->Owner().Id()).second) ++count;
    }
  }

  int count = 0;

 private:
  static constexpr std::array<std::string_view, 4> kGains{"+5", "+6", "+7", "+8"};
  std::set<std::uint64_t> seen_;
};

// Until the game-over screen. Returns whether the run reached the goal.
bool PlayRun(Player& player) {
  const auto shooter = player.WaitFor<BallShooter_OM>();
  ExplosionWatch explosions;
  bool declined = false;
  // Asked afresh for each shot, as the goal can be reached in the middle of a run and the way of
  // playing changes with it.
  const auto hasReachedGoal = [&] { return Score() >= kGoalScore && explosions.count >= kGoalExplosions; };

  player.BeginAction();
  while (GameManager_OM::Instance->GameState() == GameState::Playing) {
    // The state is still Playing while a revive is on offer, so the offer has to be caught inside
    // the loop. The flag keeps it from being answered twice.
    if (!declined && GameManager_OM::Instance->isGameOver) {
      player.EndAction();
      player.LookAt("revive");
      player.TapControl("Decline");
      declined = true;
    } else if (shooter->IsShootable() && shooter->CurrentBall()) {
      const Ball_OM& loaded = *shooter->CurrentBall();
      const Vec3 target = hasReachedGoal() ? EmptyLane(loaded) : ChooseTarget(loaded);
      // From the target towards the ball, as a sling is pulled away from where the shot should go.
      Sling(player, Normalized(loaded.Owner().Position() - target) * (hasReachedGoal() ? kGentlePull : kPull));
      // Never satisfied, so it lasts the full time and only keeps the watch going. Without this
      // pause the table might pass as settled before the shot has stirred it.
      player.WaitAtMost(kAimSeconds, [&] {
        explosions.Look();
        return false;
      });
      // Ends early once the balls are slow or a revive is offered. The time limit keeps a table
      // that goes on rolling from holding up the run.
      player.WaitAtMost(kSettleSeconds, [&] {
        explosions.Look();
        return HasSettled() || (!declined && GameManager_OM::Instance->isGameOver);
      });
    } else {
      player.Step();
      explosions.Look();
    }
  }
  player.EndAction();
  player.Expect(declined, "a revive offer");

  player.WaitForControl("PlayAgain");
  player.LookAt("game-over");
  log::Info("Run over: score {}, {} explosions, {} coins", Score(), explosions.count,
            CoinManager_OM::Instance->Coins());
  return hasReachedGoal();
}

void Restart(Player& player) {
  // Kept to see the old manager go: the wait asks for the new one's state only after this handle
  // has become empty.
  const Handle<GameManager_OM> finished = GameManager_OM::Instance;
  player.TapControl("PlayAgain");
  player.WaitUntil("the next run",
                   [&] { return !finished && GameManager_OM::Instance->GameState() == GameState::Playing; });
}

void LookRound(Player& player) {
  player.LookAt("title");
  player.TapControl("Settings");
  player.LookAt("settings");
  player.TapControl("Close");
  player.TapControl("Challenges");
  player.LookAt("challenges");
  player.TapControl("HeaderBack");
}

void BuyCheapestSet(Player& player) {
  player.TapControl("OpenShop");
  const int coins = CoinManager_OM::Instance->Coins();
  player.TapControl("RewardVideo");
  player.WatchVideo();
  player.WaitUntil("the video's coins",
                   [&] { return CoinManager_OM::Instance->Coins() == coins + tuning::kVideoCoins; });

  SwipeShop(player, 1);
  player.LookAt("shop");
  player.TapControl("Unlock");
  player.TapControl("Select");
  player.Expect(Find<BallSetManager_OM>()->CurrentItemIndex() == 1, "the cheapest set to be selected");
  // Back at the count from before the video, so the set cost exactly what the video paid.
  player.Expect(CoinManager_OM::Instance->Coins() == coins, "the set to have been paid for");
}

}  // namespace

void Sling(Player& player, Vec3 pull) {
  // Keeps the drag at the height of the grip: a pull of (0, 0, -2) goes from (0, 1.1, 0) to (0,
  // 1.1, -2).
  pull.y = 0;
  const Camera& camera = *Camera::Main();
  player.Down(camera.WorldToScreen(kGrip));
  player.Glide(camera.WorldToScreen(kGrip + pull), kAimSeconds);
  player.Shot("aiming");
  player.Up();
}

void SwipeShop(Player& player, int entries) {
  const Vec2 middle{540, 960};
  // One entry makes a half of 200, so the finger goes from x = 740 to x = 340. A negative count
  // drags the other way.
  const Vec2 half{kPixelsPerEntry * static_cast<float>(entries) / 2, 0};
  player.Drag(middle + half, middle - half);
  player.Wait(1);
}

void PlayBot(Player& player) {
  LookRound(player);
  player.TapControl("Play");

  bool reached = false;
  // Restart follows the last run too, so a live run is there to be paused below.
  for (int run = 0; run < kRuns && !reached; ++run) {
    reached = PlayRun(player);
    Restart(player);
  }
  player.Expect(reached, "3 explosions and a score of 60 in one of three runs");

  // The shop opens only between runs.
  player.TapControl("Pause");
  player.LookAt("pause");
  player.TapControl("PauseDialog/Home");
  player.WaitUntil("the menu", [&] { return player.IsAtMenu(); });
  player.Open("OrbMeld");
  BuyCheapestSet(player);
  player.TapControl("Play");
  player.LookAt("new-set");
}

}  // namespace orbmeld
