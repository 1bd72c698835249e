/*
 * Holds bodies to the motion that arithmetic predicts: forces, bounces, rest, seams, turning and
 * senseless numbers in both kinds, then joints, turns and gravity in flat physics alone. Most
 * scenes come from Bench and are stepped a counted number of times, after which positions,
 * velocities and the Witness entries are compared. The expected numbers rest on a step of 0.02 s,
 * so 50 steps are one second, and on a default mass of 1.
 */
#include <limits>

#include "engine/scene/scenes.h"
#include "engine/scene/spawn.h"
#include "tests/engine/physics/bench.h"

namespace engine {
namespace {

using testing::ElementsAre;

template <class Kind>
using Bodies = Bench<Kind>;
TYPED_TEST_SUITE(Bodies, BothKinds);

TYPED_TEST(Bodies, KeepTheMotionTheyAreGiven) {
  auto& body = Spawn([](Object& object) -> typename TypeParam::Body& {
    auto& made = object.Add<typename TypeParam::Body>();
    made.gravityScale = 0;
    // The force is given before the velocity is set to zero and must still act in the first step,
    // because setting a velocity does not cancel waiting forces.
    made.AddForce(TypeParam::Vector(100, 0));
    made.SetVelocity(TypeParam::Vector(0, 0));
    made.AddImpulse(TypeParam::Vector(0, 3));
    return made;
  });
  this->Step(2);
  body.Owner().SetPosition({10, 0, 4});
  this->Step();
  // The force of 100 acts for one step of 0.02 s and leaves a speed of 2 in x; the impulse leaves
  // 3 in y. One step from (10, 0, 4) therefore ends at (10.04, 0.06, 4), with the z set by hand
  // kept in both kinds.
  EXPECT_LT(glm::distance(body.Owner().Position(), Vec3(10.04f, 0.06f, 4)), 1e-4);

  body.SetEnabled(false);
  this->Step(5);
  body.SetEnabled(true);
  body.drag = 10;
  this->Step();
  // The speed of 2 outlasts the five steps spent disabled. Then one step of drag divides it by 1 +
  // 10 * 0.02 = 1.2.
  EXPECT_NEAR(body.Velocity().x, 2 / 1.2f, 1e-4);
  body.SetKind(BodyKind::Kinematic);
  EXPECT_EQ(body.Velocity(), TypeParam::Vector(0, 0));
}

TYPED_TEST(Bodies, BounceBetweenThinWallsAtSpeed) {
  for (const float x : {-3.f, 3.f}) this->Add("wall", {x, 0}, TypeParam::Block({0.05f, 400})).collider.friction = 0;
  auto ball = this->AddBall({0, 0});
  ball.collider.bounciness = 1;
  ball.body->gravityScale = 0;
  // At 40 the ball covers 0.8 in a step, 16 times the thickness of a wall, so a check of end
  // positions alone would let it through.
  ball.body->SetVelocity(TypeParam::Vector(40, 10));
  for (int i = 0; i < 300; ++i) {
    this->Step();
    ASSERT_LT(std::abs(ball.object.Position().x), 2.9f);
  }
  EXPECT_NEAR(std::abs(ball.body->Velocity().x), 40, 0.5);
  EXPECT_NEAR(ball.body->Velocity().y, 10, 0.5);
  // The ball's centre can travel from -2.725 to 2.725, which is 5.45 between touches. In 300 steps
  // it covers 240, and 240 / 5.45 is about 44.
  EXPECT_NEAR(std::ranges::count(ball.witness.heard, "touch wall"), 44, 2);
}

TYPED_TEST(Bodies, RestWhileGrowingAndFallWhenTheFloorGoes) {
  auto floor = this->AddFloor();
  auto ball = this->AddBall({0, 2});
  this->Step(100);
  // Each side is given the normal that points towards itself: up for the ball, down for the floor
  // beneath it.
  EXPECT_NEAR(ball.witness.normal.y, 1, 1e-3);
  EXPECT_NEAR(floor.witness.normal.y, -1, 1e-3);
  EXPECT_NEAR(ball.witness.point.y, 0, 0.06);
  // The radius grows from 0.25 to 0.5 while the ball rests, so its centre has to rise to 0.5. The
  // contact must last through this without ending and beginning again.
  for (int i = 1; i <= 50; ++i) {
    ball.object.SetLocalScale(1 + static_cast<float>(i) / 50);
    this->Step();
  }
  this->Step(300);
  EXPECT_LT(glm::distance(ball.object.Position(), Vec3(0, 0.5f, 0)), 0.02);
  EXPECT_THAT(ball.witness.heard, ElementsAre("touch floor"));

  floor.object.Destroy();
  this->Step(20);
  EXPECT_LT(ball.object.Position().y, 0);
  EXPECT_THAT(ball.witness.heard, ElementsAre("touch floor", "part floor"));
}

TYPED_TEST(Bodies, AVelocitySetOnContactHoldsAndAFilteredContactEnds) {
  auto floor = this->AddFloor();
  auto ball = this->AddBall({0, 1});
  ball.body->SetVelocity(TypeParam::Vector(0, -21));
  ball.witness.onBegin = [&](Collider&) { ball.body->SetVelocity(TypeParam::Vector(0, 5)); };
  while (ball.witness.heard.empty() && time::Now() < 1) this->Step();
  this->Step();
  // The 5 set inside the callback must not be overwritten by the collision's own result. One more
  // step of gravity takes off 9.81 * 0.02, about 0.2.
  EXPECT_NEAR(ball.body->Velocity().y, 4.8f, 0.01);

  // Without the hook the next landing is an ordinary one. The flight at 5 upwards lasts about a
  // second, so 100 steps are enough to come down and lie still.
  ball.witness.onBegin = nullptr;
  this->Step(100);
  floor.object.layer = 1;
  TypeParam::KeepApart(0, 1);
  this->Step(20);
  // The first pair is the bounce, the second the landing and the change of layer, which has to end
  // a contact that is already resting.
  EXPECT_THAT(ball.witness.heard, ElementsAre("touch floor", "part floor", "touch floor", "part floor"));
  EXPECT_LT(ball.object.Position().y, 0);
}

TYPED_TEST(Bodies, DoNotCatchOnSeams) {
  for (int i = 0; i < 60; ++i) this->Add("tile", {i, -0.5f}, TypeParam::Block({1, 1})).collider.friction = 0;
  auto crate = this->Add("crate", {0, 0.5f}, TypeParam::Block({1, 1}), BodyKind::Dynamic);
  TypeParam::LockRotation(*crate.body);
  auto ball = this->AddBall({30, 0.25f});
  // The tiles meet at every half, so this ball comes down 0.05 beside the seam at 55.5, where a
  // wrong normal would push it sideways.
  auto dropped = this->AddBall({55.45f, 1});
  dropped.collider.bounciness = 0.8f;
  dropped.body->SetVelocity(TypeParam::Vector(0, -20));
  this->Step(20);
  // In 200 steps both travel 16, the crate from 0 and the ball from 30, over a seam per unit and
  // without reaching each other or the dropped ball.
  for (auto* body : {crate.body, ball.body}) body->SetVelocity(TypeParam::Vector(4, 0));
  this->Step(200);
  for (auto* body : {crate.body, ball.body}) EXPECT_NEAR(body->Velocity().x, 4, 0.02);
  EXPECT_NEAR(dropped.body->Velocity().x, 0, 0.02);
}

TYPED_TEST(Bodies, TurnAboutTheirCollidersAndLandFlat) {
  this->AddFloor();
  auto slab = this->Add("slab", {0, 1}, TypeParam::Convex({{3, 0}, {5, 0}, {5, 0.4f}, {3, 0.4f}}), BodyKind::Dynamic);
  slab.body->AddImpulseAt(TypeParam::Vector(0, 0.2f), TypeParam::Vector(5, 1.2f));
  this->Step(5);
  // The slab's centre is at (4, 1.2), so the impulse of 0.2 has a lever of 1. With an inertia of
  // (2² + 0.4²) / 12 = 0.347 it turns at 0.577 radians, or 33 degrees, a second, which is 3.3
  // degrees after 0.1 s.
  EXPECT_NEAR(slab.object.Angle(), 3.3f, 0.1);
  // The centre stays at x = 4 because the turn is about the collider's middle and not about the
  // object's origin, which lies 3 to the left of the shape.
  EXPECT_NEAR(slab.collider.WorldBounds().Center().x, 4, 1e-3);
  this->Step(200);
  EXPECT_NEAR(slab.object.Position().y, 0, 0.04);
  EXPECT_LT(glm::length(slab.body->Velocity()), 0.01);
}

TYPED_TEST(Bodies, SurviveAnyNumbers) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float endless = std::numeric_limits<float>::infinity();
  this->AddFloor();
  this->AddTrigger("zone", {0, 0}, {5, 5});
  for (const float odd : {0.f, -1.f, 1e-9f, 1e-3f, 9e5f, 1e30f, endless, nan}) {
    for (const auto& shape : {TypeParam::Ball(odd), TypeParam::Block({odd, 1}), TypeParam::Convex({}),
                              TypeParam::Convex({{0, 0}, {1, odd}, {2, 0}, {2, 0}}), TypeParam::Block({1, 1})}) {
      auto thing = this->Add("odd", {0, 0.2f}, shape, BodyKind::Dynamic);
      // The twin has the same shape and place but keeps its ordinary mass, drag and velocity. It
      // must stay finite even while it overlaps a body full of odd numbers; of that body itself no
      // result is asked.
      auto twin = this->Add("twin", {0, 0.2f}, shape, BodyKind::Dynamic);
      thing.body->mass = thing.body->drag = thing.collider.friction = thing.collider.bounciness = odd;
      this->Step();
      thing.object.SetLocalScale({odd, 1, odd});
      thing.body->gravityScale = thing.body->angularDrag = odd;
      thing.body->AddImpulseAt(TypeParam::Vector(odd, 1), TypeParam::Vector(1, odd));
      this->Step(2);
      thing.object.SetPosition({odd, 0, 0});
      TypeParam::CastDown({odd, 1});
      TypeParam::Around({0, 0}, odd);
      this->Step();
      EXPECT_TRUE(std::isfinite(glm::length(twin.object.Position()) + glm::length(twin.body->Velocity())));
      thing.object.Destroy();
      twin.object.Destroy();
    }
  }
}

using FlatBodies = Bench<Flat>;

TEST_F(FlatBodies, SwingOnAJointThatCanBeShortenedAndReleased) {
  auto car = AddBall({3, 0});
  car.body->gravityScale = 0;
  car.body->SetVelocity({0, 6});
  auto& joint = car.object.Add<DistanceJoint2D>();
  // The distance is measured from the world's origin. Shortening it from 3 to 2 in mid-swing has
  // to take hold within 20 steps.
  for (const float distance : {3.f, 2.f}) {
    joint.distance = distance;
    Step(20);
    EXPECT_NEAR(glm::length(car.object.Position()), distance, 0.01);
  }
  joint.SetEnabled(false);
  Step(30);
  // Once released the car leaves along a straight line: 0.6 s at 6 or more is at least 3.6, and
  // from a radius of 2 a tangent needs about 2.24 to get beyond 3.
  EXPECT_GT(glm::length(car.object.Position()), 3);
}

TEST_F(FlatBodies, TurnInTheNextStepUnlessTeleportedAndSpinInDegrees) {
  auto car = Add("car", {0, 0}, shape2d::Edge{{{0, 0}, {1, 0}}}, BodyKind::Dynamic);
  car.body->TurnTo(90);
  EXPECT_EQ(car.object.Angle(), 0);
  Step();
  car.body->TurnTo(180);
  // Teleporting drops the turn to 180 that was still waiting for the next step, so the angle stays
  // at 90.
  car.object.Teleport({5, 0, 0});
  Step();
  EXPECT_NEAR(car.object.Angle(), 90, 1e-3);

  car.body->inertia = 2;
  car.body->angularDrag = 0;
  car.body->AddAngularImpulse(kPi);
  // An impulse of pi over an inertia of 2 is pi / 2 radians, or 90 degrees, a second. Fifty steps
  // then add 90 to the 90 already there.
  EXPECT_NEAR(car.body->AngularVelocity(), 90, 1e-3);
  Step(50);
  EXPECT_NEAR(car.object.Angle(), 180, 0.01);
}

TEST(Gravity, GoesBackInFlatPhysicsBeforeTheNextSceneIsBuilt) {
  Vec2 found{0};
  // The scene's builder notes the gravity it finds, so a reset that came after building would be
  // caught.
  Engine engine({.scenes = {{"Any", [&] { found = physics2d::Gravity(); }}}});
  physics2d::SetGravity({1, 0});
  engine.LoadFirstScene();
  EXPECT_EQ(found, Vec2(0, -9.81f));
}

}  // namespace
}  // namespace engine
