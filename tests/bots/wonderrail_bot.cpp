/*
 * Rolls a ball along a track of square cells, turning with a tap wherever the other way on is
 * worth more. RollTo looks up the ball in the game's entity world for each frame, and ShouldTurn
 * builds a new Route from the parts in view when a turn is due. After the goal score the bot stops
 * steering, waits for the fall, and checks that the run was reported once. PlayBot does this in
 * each of four modes, with closer checks in the first.
 */
#include <set>

#include "games/wonderrail/game_system.h"
#include "tools/playtest/driver/player.h"

namespace wonderrail {
namespace {

using namespace engine;
using namespace WonderRail;
using Cell = std::pair<int, int>;

constexpr Vec2 kThumb{540, 700};

template <class T>
T& Bound() {
  return Find<Container>()->Resolve<T>();
}

Cell CellAt(Vec3 point) { return {RoundToInt(point.x), RoundToInt(point.z)}; }

// The track in view, and how good each way on is: length first, then crystals.
class Route {
 public:
  Route() {
    for (const auto& part : FindAll<BlockPartView>()) solid_.insert(CellAt(part->Owner().Position()));
    for (const auto& crystal : FindAll<CrystalView>()) crystals_.insert(CellAt(crystal->Owner().Position()));
  }

  // A cell counts 100, plus 1 for a crystal, plus the better of its two ways on. Three cells with
  // one crystal make 301 and beat two cells with two crystals, 202. Off the track the worth is 0,
  // which ends the recursion.
  int Worth(Cell cell) {
    if (!solid_.contains(cell)) return 0;
    if (worth_.contains(cell)) return worth_[cell];
    const int onwards = std::max(Worth({cell.first + 1, cell.second}), Worth({cell.first, cell.second + 1}));
    // Kept for each cell because many ways lead through the same one, and without this the work
    // could double with each step.
    return worth_[cell] = 100 + (crystals_.contains(cell) ? 1 : 0) + onwards;
  }

 private:
  std::set<Cell> solid_, crystals_;
  std::map<Cell, int> worth_;
};

// Turns are made in the frame that brings the ball nearest to the middle of a cell.
bool ShouldTurn(const BallComponent& ball, Vec3 position) {
  const Vec3 middle = glm::round(position);
  // At speed 3 and 60 frames a second the ball moves 0.05 per frame. A middle 0.06 ahead is 1.2
  // frames away and passes the next test, one 0.1 ahead is 2 frames away and does not.
  const float framesLeft = glm::dot(middle - position, ball.Direction) / (ball.Speed * time::Delta());
  if (framesLeft > 1.5f || framesLeft < -1) return false;
  Route route;
  // The ball rolls either right or forward, so taking its direction from the sum of both leaves
  // the other one.
  const Vec3 other = kRight + kForward - ball.Direction;
  // Equal ways do not cause a turn.
  return route.Worth(CellAt(middle + other)) > route.Worth(CellAt(middle + ball.Direction));
}

// Returns whether a crystal was taken.
bool RollTo(playtest::Player& player, int goal) {
  auto& world = Bound<EcsWorld>();
  const int ball = world.First<BallComponent>();
  // Held by reference, so the loop sees the score change, while the copy taken before each frame
  // does not.
  const PlayerStatComponent& stat = Bound<PlayerStatService>().GetPlayerStat();
  bool tookCrystal = false;

  player.Tap(kThumb);
  player.BeginAction();
  while (stat.Score < goal) {
    player.Expect(!world.Has<FallingComponent>(ball), "the ball to stay on the track");
    const int before = stat.Score;
    if (ShouldTurn(world.Get<BallComponent>(ball), ViewOf(world, ball).Position())) {
      player.Tap(kThumb);
    } else {
      player.Step();
    }
    // Told by the size of the gain within one frame: a smaller one is taken for ordinary progress.
    tookCrystal |= stat.Score - before >= PlayerStatService::ScoreForCrystal;
  }
  player.EndAction();
  return tookCrystal;
}

void FallAndReturn(playtest::Player& player) {
  const auto reports = [&player] { return player.App().CountCalls(R"("WonderRail" "Score: ")"); };
  // Counted before the wait for the end, so that a report made at the fall and one made on the way
  // back to the title would both show.
  const int reportsBefore = reports();
  player.WaitUntil("the game-end panel", [] { return Bound<GameSystem>().GetGameState().State == GameState::GameEnd; });
  player.LookAt("game-end");
  player.Wait(2);
  player.Tap(kThumb);
  player.WaitForControl("Normal");
  player.Expect(reports() == reportsBefore + 1, "one report of the run");
}

}  // namespace

void PlayBot(playtest::Player& player) {
  player.LookAt("title");
  player.TapControl("Normal");
  player.LookAt("waiting");
  player.Expect(RollTo(player, PlayerStatService::ScoreForNextLevel + 1), "a crystal");
  player.Expect(Bound<PlayerStatService>().GetPlayerStat().Level == 2, "level 2");
  player.Wait(0.2f);
  player.Shot("level-2");
  FallAndReturn(player);

  for (const char* mode : {"Easy", "Hard", "Holes"}) {
    player.TapControl(mode);
    player.LookAt(mode);
    RollTo(player, 50);
    FallAndReturn(player);
  }
}

}  // namespace wonderrail
