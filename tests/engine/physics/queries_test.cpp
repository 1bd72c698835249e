/*
 * Checks that casts and overlap queries answer from the scene as it stands at the call: no test
 * here runs a step, so a change has to show at once. One scene is moved, filtered, mirrored and
 * switched off in both kinds, and two further tests cover sphere casts in solid physics and thin
 * edges in flat physics.
 */
#include "tests/engine/physics/bench.h"

namespace engine {
namespace {

template <class Kind>
using Queries = Bench<Kind>;
TYPED_TEST_SUITE(Queries, BothKinds);

TYPED_TEST(Queries, SeeEveryChangeOfTheSameFrame) {
  auto floor = this->AddFloor();
  auto ramp = this->Add("ramp", {5, 1}, TypeParam::Convex({{0, 0}, {2, 0}, {2, 2}}));
  const auto below = [](const Filter& filter = {}) { return TypeParam::CastDown({1, 10}, filter); };
  EXPECT_EQ(below().collider.Get(), &floor.collider);
  EXPECT_NEAR(below().distance, 10, 1e-3);

  ramp.object.SetPosition({0, 1, 0});
  // The slope now runs from (0, 1) to (2, 3), so the ray at x = 1 meets it at height 2. It rises
  // to the right, so its normal leans left.
  EXPECT_NEAR(below().point.y, 2, 1e-3);
  EXPECT_NEAR(below().normal.x, -std::sqrt(0.5f), 1e-2);
  EXPECT_EQ(below({.ignored = ramp.object}).collider.Get(), &floor.collider);
  ramp.collider.isTrigger = true;
  EXPECT_EQ(below({.triggers = false}).collider.Get(), &floor.collider);
  ramp.object.layer = 4;
  EXPECT_EQ(below({.layers = MaskOf(4)}).collider.Get(), &ramp.collider);

  // Mirrored, the ramp covers x from -2 to 0 and leaves the ray's path free.
  ramp.object.SetLocalScale({-1, 1, 1});
  EXPECT_EQ(below().collider.Get(), &floor.collider);
  EXPECT_NEAR(ramp.collider.WorldBounds().min.x, -2, 1e-4);
  EXPECT_EQ(TypeParam::Around({-1.5f, 1.5f}, 0.1f).size(), 1u);
  // This point lies within the ramp's bounds but 1.2 above the slope, so a test against bounds
  // alone would wrongly count it.
  EXPECT_EQ(TypeParam::Around({-0.3f, 2.5f}, 0.1f).size(), 0u);
  floor.object.SetActive(false);
  EXPECT_FALSE(below());
}

using SolidQueries = Bench<Solid>;

TEST_F(SolidQueries, CastsSkipWhatTheyStartInAndHoldAtSeams) {
  Add("caster", {0.5f, 2}, Solid::Ball(0.5f));
  auto left = Add("left", {0, -0.5f}, Solid::Block({1, 1}));
  Add("right", {1, -0.5f}, Solid::Block({1, 1}));
  for (const float radius : {0.f, 0.3f}) {
    const Hit hit = physics3d::CastSphere({{0.5f, 2, 0}, -kUp}, radius);
    // The cast starts inside the caster, which is skipped, and comes down exactly where the two
    // blocks meet. Both are equally far, and the left one has to win at either radius.
    EXPECT_EQ(hit.collider.Get(), &left.collider);
    EXPECT_NEAR(hit.distance, 2 - radius, 1e-3);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3);
  }
  // The sphere slides along the tops at a height equal to its radius, and grazing them is no hit.
  EXPECT_FALSE(physics3d::CastSphere({{0, 0.3f, 0}, kRight}, 0.3f));
}

using FlatQueries = Bench<Flat>;

TEST_F(FlatQueries, IgnoreDepthAndTakeCornersInAnyOrder) {
  auto edge = Add("edge", {0, 0}, shape2d::Edge{{{-1, 1}, {0, 0}, {1, 1}}});
  edge.object.Move({0, 0, 7});
  EXPECT_NEAR(Flat::CastDown({0.5f, 5}).point.y, 0.5f, 1e-3);
  // The corners come as lower right and upper left. The area they span holds the edge's point
  // (0.5, 0.5).
  EXPECT_EQ(physics2d::OverlapArea({2, -1}, {0.5f, 0.6f}).size(), 1u);
  // An edge is a line without an inside, so the space between its arms is empty.
  EXPECT_TRUE(physics2d::OverlapPoint({0, 0.5f}).empty());

  auto tile = Add("tile", {5, 5}, Flat::Block({1, 1}));
  // A ray without length or direction acts as a test of the point, which lies within the tile.
  EXPECT_EQ(physics2d::CastRay({5.4f, 5}, {0, 0}, 0).collider.Get(), &tile.collider);
}

}  // namespace
}  // namespace engine
