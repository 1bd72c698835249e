/*
 * Checks that an object's world pose is kept on reparenting, mirrored by a negative parent scale
 * and finite under a scale of zero. Each test makes an Engine before its objects.
 */
#include "tests/engine/probe.h"

namespace engine {
namespace {

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

TEST(Pose, ReparentingKeepsTheWorldPose) {
  Engine engine;
  Object& parent = NewObject("Parent", {1, 2, 3});
  parent.SetEuler({20, 50, 10});
  parent.SetLocalScale(2);
  Object& child = NewObject("Child", {-4, 0, 5});
  child.SetEuler({10, 200, 30});

  child.SetParent(parent);
  EXPECT_THAT(child.Position(), IsNear(Vec3(-4, 0, 5)));
  EXPECT_THAT(child.Euler(), IsNear(Vec3(10, 200, 30)));
  // A world scale of 1 under a parent of scale 2 needs a local scale of 0.5.
  EXPECT_THAT(child.LocalScale(), IsNear(Vec3(0.5f)));

  parent.SetParent(child);
  EXPECT_FALSE(parent.Parent()) << "a cycle is refused";
}

TEST(Pose, AMirroredParentMirrorsPositionsAndRotations) {
  Engine engine;
  Object& parent = NewObject("Parent");
  Object& exit = parent.NewChild("Exit", {2, 1, 0});
  exit.SetAngle(90);
  parent.SetLocalScale({-1, 1, 1});
  EXPECT_THAT(exit.Position(), IsNear(Vec3(-2, 1, 0)));
  // Mirroring x turns a rotation of 90 into -90, which reads as 270.
  EXPECT_EQ(exit.Angle(), 270);

  // The angle set is the world angle, so it reads back unchanged even under the mirror.
  exit.SetAngle(30);
  EXPECT_EQ(exit.Angle(), 30);
}

TEST(Pose, AParentOfScaleZeroGivesNoInfinities) {
  Engine engine;
  Object& parent = NewObject("Parent");
  parent.SetLocalScale(0);
  Object& child = NewObject("Child", {1, 1, 1});
  // Keeping the world pose would mean dividing by the parent's scale of 0.
  child.SetParent(parent);
  parent.SetLocalScale(1);
  EXPECT_THAT(child.Position(), IsNear(Vec3(0)));
  EXPECT_THAT(child.WorldScale(), IsNear(Vec3(1)));
}

}  // namespace
}  // namespace engine
