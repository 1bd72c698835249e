/*
 * Checks how the road is generated and when the car's progress extends it. The first test grows a
 * road past thirty pieces for six seeds and compares each piece with its predecessor's exit and
 * with the ground of the earlier ones. The second reports sections out of order and counts the
 * pieces placed.
 */
#include <algorithm>

#include "engine/physics/collider.h"
#include "games/skidlane/road/level_controller.h"
#include "tests/support/test_player.h"

namespace SkidLane {
namespace {

using namespace engine;

std::vector<Handle<RoadPart>> RoadInOrder() {
  auto road = FindAll<RoadPart>();
  // The search promises no order along the road, so the pieces are sorted by id before neighbours
  // are compared.
  std::ranges::sort(road, {}, [](const auto& part) { return part->id; });
  return road;
}

Rect Footprint(const RoadPart& part) {
  constexpr float kSeam = 0.1f;
  const Bounds bounds = part.Get<Collider>()->WorldBounds();
  // Shrinks the box by 0.1 on each side, so pieces that merely share an edge do not count as
  // overlapping: edges meeting at 10 become 9.9 and 10.1.
  return {Vec2(bounds.min) + kSeam, Vec2(bounds.max) - kSeam};
}

TEST(SkidLaneRoad, PiecesJoinClimbAndKeepClearOfEachOther) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    playtest::TestPlayer player("SkidLane", {.seed = seed});
    player.Step(10);
    while (LevelController::instance()->generatedRoadParts() <= 30) LevelController::instance()->GenerateNext();

    const auto road = RoadInOrder();
    for (std::size_t i = 1; i < road.size(); ++i) {
      const Object& exit = *road[i - 1]->Owner().FindChild("out");
      // Ids run one behind the index, so the second piece has id 0.
      EXPECT_EQ(road[i]->id, static_cast<int>(i) - 1);
      // Each piece starts at its predecessor's exit, moved by -3 along z.
      EXPECT_LT(glm::distance(road[i]->Owner().Position(), exit.Position() - Vec3(0, 0, 3)), 0.01f);
      for (std::size_t earlier = 0; earlier < i; ++earlier) {
        EXPECT_FALSE(Footprint(*road[i]).Overlaps(Footprint(*road[earlier]))) << "seed " << seed << ", piece " << i;
      }
    }
    const auto isLevelUp = [](const auto& part) { return part->Owner().name == "LevelUp"; };
    ASSERT_EQ(std::ranges::count_if(road, isLevelUp), 1);
    // Exactly one piece may raise the level in this stretch, and not before id 20.
    EXPECT_GE((*std::ranges::find_if(road, isLevelUp))->id, 20);
  }
}

TEST(SkidLaneRoad, SectionsCountOnlyInOrder) {
  playtest::TestPlayer player("SkidLane");
  player.Step(10);
  LevelController& level = *LevelController::instance();
  const int placed = level.generatedRoadParts();
  // Just one of these five calls may add a piece: 2 comes too early, the second 1 is a repeat, and
  // 3 leaves out 2.
  for (const int section : {2, 0, 1, 1, 3}) level.EnterSection(section);
  EXPECT_EQ(level.generatedRoadParts(), placed + 1);
}

}  // namespace
}  // namespace SkidLane
