/*
 * Checks the ball-on-a-track game both by playing it and by calling its systems directly. Bound
 * fetches a system, a service or the entity world from the running game's container, so those
 * tests open a TestPlayer first. Blocks, crystals and the ball are entities in that world, and
 * ViewOf leads from an entity to the object on screen. The last two tests need no game, as they
 * try the crystal rule and the entity ids on their own.
 */
#include <set>
#include <span>
#include "engine/physics3d/physics3d.h"
#include "games/wonderrail/game_system.h"
#include "tests/support/test_player.h"

namespace WonderRail {
namespace {

using playtest::TestPlayer;

constexpr engine::Vec2 kThumb{540, 700};

template <class T>
T& Bound() {
  // Looks the container up in the live scene at each call, so a game must be open. A reference
  // kept from it belongs to that game.
  return engine::Find<Container>()->Resolve<T>();
}

// The pattern holds the game's name and the start of the score text, quotes included, so other
// reports are not counted.
int Reports(TestPlayer& player) { return player.App().CountCalls(R"("WonderRail" "Score: ")"); }

TEST(WonderRail, TheBallWaitsThenFallsAndIsReportedOnce) {
  TestPlayer player("WonderRail", {.stored = {{"WonderRail_HighScore", "junk"}}});
  player.TapControl("Hard");
  player.Wait(10);
  // The unreadable stored best counts as 0, and ten seconds without a tap change nothing.
  EXPECT_TRUE(player.Sees("Score: 0") && player.Sees("High: 0"));

  // One tap sets the ball going. No other follows, so it runs off the track.
  player.Tap(kThumb);
  player.WaitUntil("the fall", [] { return Bound<GameSystem>().GetGameState().State == GameState::GameOver; });
  const double fell = player.Seconds();
  player.WaitUntil("the report", [&] { return Reports(player) > 0; });
  // The report comes about a second after the fall, not with it.
  EXPECT_NEAR(player.Seconds() - fell, 1, 0.1);

  player.Wait(4);  // by now the ball is gone
  player.Tap(kThumb);
  player.WaitForControl("Easy");
  player.Wait(2);
  EXPECT_EQ(Reports(player), 1);
  // The mode chosen before the run is still set back at the menu.
  EXPECT_EQ(Bound<GameSettings>().GameMode, GameMode::Hard);
}

// A player still tapping as the ball goes has not asked for the next run the moment the result shows.
TEST(WonderRail, TheResultTakesNoTapInItsFirstMoments) {
  TestPlayer player("WonderRail");
  player.TapControl("Hard");
  player.Wait(10);
  player.Tap(kThumb);
  const auto state = [] { return Bound<GameSystem>().GetGameState().State; };
  player.WaitUntil("the result", [&] { return state() == GameState::GameEnd; });
  player.Step();
  player.Tap(kThumb);
  player.Wait(0.2f);
  player.Tap(kThumb);
  player.Step(2);
  // Neither the tap one frame after the result nor the one 0.2 seconds later is taken. The one
  // after another 0.2 seconds is, so the pause ends somewhere between.
  EXPECT_EQ(state(), GameState::GameEnd);

  player.Wait(0.2f);
  player.Tap(kThumb);
  player.Step(2);
  EXPECT_NE(state(), GameState::GameEnd);
}

TEST(WonderRail, AnAbandonedRunKeepsItsBestUnreported) {
  TestPlayer player("WonderRail");
  player.TapControl("Normal");
  auto& stats = Bound<PlayerStatService>();
  // 300 points are still level 1, and the next one brings level 2.
  stats.AddScore(300);
  EXPECT_EQ(stats.GetPlayerStat().Level, 1);
  stats.AddScore(1);
  EXPECT_EQ(stats.GetPlayerStat().Level, 2);

  player.Press(engine::Key::Back);
  player.TapControl("Easy");
  player.WaitForText("High: 301");
  // Leaving by the back key keeps the best score in the game but sends no report.
  EXPECT_EQ(Reports(player), 0);
}

TEST(WonderRail, TheGroundIsFoundThroughACrystal) {
  TestPlayer player("WonderRail");
  auto& world = Bound<EcsWorld>();
  // Sunk into the platform, so that its top is the first thing under the probe.
  const int crystal = Bound<ObjectSpawner>().SpawnCrystal(engine::Vec3(1, 0.3f, 0) - ObjectSpawner::CrystalOffset);
  // Made solid, so that the probe cannot pass it by merely for being a trigger.
  ViewOf(world, crystal).Get<engine::Collider>()->isTrigger = false;

  int under = 0;
  EXPECT_TRUE(Bound<BallSystem>().CheckEntityUnder({1, GameSystem::BallSpawnHeight, 0}, under));
  EXPECT_EQ(under, world.First<BlockComponent>());
  // Nothing lies under x = -2, so the probe must report that it found no ground.
  EXPECT_FALSE(Bound<BallSystem>().CheckEntityUnder({-2, GameSystem::BallSpawnHeight, 0}, under));
}

TEST(WonderRail, SkippedBlocksFallTooAndAHoledBlockComesBackWhole) {
  TestPlayer player("WonderRail");
  player.TapControl("Holes");
  auto& world = Bound<EcsWorld>();
  const std::vector<int> track = world.Filter<BlockComponent>();
  engine::Object& holed = ViewOf(world, track[1]);
  const auto shownParts = [&] { return std::ranges::count_if(holed.ChildList(), &engine::Object::IsSwitchedOn); };
  // A block in this mode has three parts, and the hole switches one of them off.
  EXPECT_EQ(shownParts(), 2);

  // Goes straight to the second block, as when the ball passes over one without a move being
  // noted. The block left out has to fall as well.
  Bound<BlockSystem>().OnMovedToNextBlock(track[1]);
  EXPECT_TRUE(world.Has<FallingComponent>(track[0]) && world.Has<FallingComponent>(track[1]));
  // The falling blocks must number as many as the track held before the call. The inner
  // parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((world.Filter<BlockComponent, FallingComponent>().size()), track.size());

  // Time for the fallen blocks to be given back, so that the next spawn can reuse one.
  player.Wait(2.5f);
  const int reused = Bound<ObjectSpawner>().SpawnBlock(3, {-9, 0, 0}, true, engine::kWhite);
  player.Wait(0.5f);
  // The same object comes back from reuse, so the part that was a hole must have been switched on
  // again.
  EXPECT_EQ(&ViewOf(world, reused), &holed);
  EXPECT_EQ(shownParts(), 3);
  EXPECT_EQ(holed.Child(1)->Position(), engine::Vec3(-9, 0, -1));
}

// Where a block's crystal may stand, and which part a hole may take, in each mode.
TEST(WonderRail, CrystalsStandOffTheLastPartAndHolesTakeAnEnd) {
  struct Case {
    const char* mode;
    int parts;
    std::vector<int> crystalParts, holedParts;
  };
  // Crystals keep off the last part, except in Hard, where the only part is also the last. Holes
  // take the first or the last part of three and never the middle.
  const std::vector<Case> cases = {
      {"Easy", 3, {0, 1}, {}},
      {"Normal", 2, {0}, {}},
      {"Hard", 1, {0}, {}},
      {"Holes", 3, {0, 1}, {0, 2}},
  };
  for (const Case& mode : cases) {
    SCOPED_TRACE(mode.mode);
    TestPlayer player("WonderRail");
    player.TapControl(mode.mode);
    auto& world = Bound<EcsWorld>();
    auto& blocks = Bound<BlockSystem>();
    // So many blocks that each permitted part should turn up at least once, since the sets below
    // must match exactly.
    for (int i = 0; i < 150; ++i) blocks.SpawnNextBlocks();

    std::set<int> crystalParts, holedParts;
    const std::vector<int> track = world.Filter<BlockComponent>();
    // The first block is left out, as the rules are checked on the blocks that follow it.
    for (const int block : std::span(track).subspan(1)) {
      const engine::Object& view = ViewOf(world, block);
      ASSERT_EQ(view.ChildCount(), mode.parts);
      const auto crystal = world.Get<BlockComponent>(block).Crystal;
      for (int part = 0; part < mode.parts; ++part) {
        const engine::Object& piece = *view.Child(part);
        if (!piece.IsSwitchedOn()) holedParts.insert(part);
        // A crystal is placed at its part plus this offset, so an exact match tells which part it
        // stands on.
        if (crystal && ViewOf(world, crystal->id).Position() == piece.Position() + ObjectSpawner::CrystalOffset) {
          EXPECT_TRUE(piece.IsSwitchedOn());
          crystalParts.insert(part);
        }
      }
    }
    EXPECT_EQ(crystalParts, std::set<int>(mode.crystalParts.begin(), mode.crystalParts.end()));
    EXPECT_EQ(holedParts, std::set<int>(mode.holedParts.begin(), mode.holedParts.end()));
  }
}

TEST(WonderRail, CrystalsMoveOnOnePlaceInEachGroup) {
  ProgressiveCrystalSpawnStrategy rule;
  std::vector<int> blocks;
  for (int block = 1; block <= 32; ++block) {
    if (rule.ShouldSpawn()) blocks.push_back(block);
  }
  // One crystal falls in each group of five, one place further on each time: 1st of 1 to 5, 2nd of
  // 6 to 10, up to 5th of 21 to 25. Then it starts over with 26 and 32.
  EXPECT_EQ(blocks, (std::vector{1, 7, 13, 19, 25, 26, 32}));
}

TEST(WonderRail, AReusedIdIsANewEntity) {
  EcsWorld world;
  const PackedEntity old = world.Pack(world.NewEntity());
  const int elder = world.NewEntity();
  world.Add<BallComponent>(elder);
  world.Delete(old.id);
  // The new entity takes over the deleted id. The packed handle must still tell the two apart and
  // count as dead.
  world.Add<BallComponent>(world.NewEntity());
  EXPECT_FALSE(world.IsLive(old));
  // The filter follows the order in which the components were added, not the order of the ids, so
  // elder comes first.
  EXPECT_EQ(world.Filter<BallComponent>(), (std::vector{elder, old.id}));
}

}  // namespace
}  // namespace WonderRail
