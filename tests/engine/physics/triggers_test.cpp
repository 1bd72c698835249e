/*
 * Settles who hears of overlapping triggers, how often and in what order. The tests place
 * colliders, step, and compare whole Witness lists, so a repeated or extra entry fails just as a
 * missing one does. All but the last run in both kinds of physics; the last is about compound
 * shapes in solid physics.
 */
#include "tests/engine/physics/bench.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <class Kind>
using Triggers = Bench<Kind>;
TYPED_TEST_SUITE(Triggers, BothKinds);

TYPED_TEST(Triggers, NeedOneBodyOfAnyKindAndLayersThatMeet) {
  auto zone = this->AddTrigger("zone", {0, 0}, {2, 2});
  this->AddTrigger("bodiless", {0, 0}, {1, 1});
  this->Step();
  EXPECT_THAT(zone.witness.heard, IsEmpty());

  // One body is enough for the pair, even a static one; the zone itself has none.
  auto fixed = this->AddTrigger("fixed", {0, 0}, {1, 1}, BodyKind::Static);
  this->AddBall({0, 0}, BodyKind::Kinematic).object.layer = 3;
  // The ball overlaps the zone and has a body, so the layers are what keeps it out of the zone's
  // list.
  TypeParam::KeepApart(0, 3);
  this->Step(3);
  fixed.object.Move({5, 0, 0});
  this->Step(3);
  EXPECT_THAT(zone.witness.heard, ElementsAre("enter fixed", "exit fixed"));
}

// The far trigger is created before the near one, so the order of creation cannot pass for the
// order of meeting.
TYPED_TEST(Triggers, AFastMoverMissesNothingAndMeetsThemInOrder) {
  this->AddTrigger("far", {30, 0}, {0.01f, 1});
  this->AddTrigger("near", {10, 0}, {0.01f, 1});
  // Its lower side is at 0.3 and the ball reaches up to 0.25, so the ball passes below without
  // touching.
  this->AddTrigger("beside", {20, 0.8f}, {1, 1});
  auto ball = this->AddBall({0, 0}, BodyKind::Kinematic);
  Object& carrier = NewObject("carrier");
  ball.object.SetParent(carrier);
  this->Step();
  // The ball is carried 50 in one frame by its parent and must still meet what lies on the way.
  carrier.Move({50, 0, 0});
  this->Step();
  EXPECT_THAT(ball.witness.heard, ElementsAre("enter near", "exit near", "enter far", "exit far"));

  ball.witness.heard.clear();
  // A teleport sweeps nothing: the ball leaves 50 and arrives at 10 without meeting the trigger at
  // 30.
  carrier.Teleport({10, 0, 0});
  this->Step();
  EXPECT_THAT(ball.witness.heard, ElementsAre("enter near"));

  // At 150 the ball moves 3 a step and ends at 40, which adds three entries to the one already in
  // the list.
  ball.body->SetVelocity(TypeParam::Vector(150, 0));
  this->Step(10);
  EXPECT_THAT(ball.witness.heard, ElementsAre("enter near", "exit near", "enter far", "exit far"));
}

TYPED_TEST(Triggers, BothSidesHearEvenIfSwitchedOffButAPrizeIsTakenOnce) {
  auto coin = this->AddTrigger("coin", {0, 0}, {2, 2});
  auto first = this->AddBall({-0.5f, 0}, BodyKind::Kinematic);
  auto second = this->AddBall({0.5f, 0}, BodyKind::Kinematic);
  // A disabled witness is still told of what begins.
  first.witness.SetEnabled(false);
  coin.witness.onBegin = [&](Collider& other) {
    // Both balls overlap the coin in the same step. Once the first has taken it, the second must
    // hear nothing.
    coin.object.DestroyNow();
    other.Owner().SetActive(false);
  };
  this->Step(2);
  EXPECT_THAT(first.witness.heard, ElementsAre("enter coin"));
  EXPECT_THAT(second.witness.heard, IsEmpty());
}

TYPED_TEST(Triggers, ReachTheBodysObjectAndNothingHalted) {
  auto root = this->AddBall({9, 0}, BodyKind::Kinematic);
  auto child = this->AddTrigger("child", {0, 0}, {1, 1});
  child.object.SetParent(root.object);
  auto halted = this->AddTrigger("halted", {0, 0}, {1, 1});
  halted.object.Halt();
  this->Step();
  // The root stands 9 away, so the overlap is the child's alone. The child has no body of its own
  // and belongs to the root's, so both of them are told, while the halted object is not.
  EXPECT_THAT(child.witness.heard, ElementsAre("enter halted"));
  EXPECT_THAT(root.witness.heard, ElementsAre("enter halted"));
  EXPECT_THAT(halted.witness.heard, IsEmpty());
}

TYPED_TEST(Triggers, RescalingRepeatsNothingAndSwitchingOffEndsNothing) {
  auto zone = this->AddTrigger("zone", {500, 900}, {300, 300});
  auto item = this->AddTrigger("item", {700, 900}, {200, 200}, BodyKind::Kinematic);
  // The zone ends at x = 650, and the item's left side lies at 600, 550, 600 and 640 for these
  // scales. They overlap throughout, so one entry is right.
  for (const float scale : {1.f, 1.5f, -1.f, 0.6f}) {
    item.object.SetLocalScale({scale, 1, 1});
    this->Step();
  }
  item.collider.SetEnabled(false);
  this->Step();
  // Switching the collider off writes no exit, yet switching it on again counts as a new entry.
  EXPECT_THAT(zone.witness.heard, ElementsAre("enter item"));
  item.collider.SetEnabled(true);
  this->Step();
  item.object.SetLocalScale(0);
  this->Step();
  EXPECT_THAT(zone.witness.heard, ElementsAre("enter item", "enter item", "exit item"));
}

using SolidTriggers = Bench<Solid>;

TEST_F(SolidTriggers, ACompoundIsHollowAndIsMetOnce) {
  shape3d::Compound gate;
  for (const float x : {-1.f, 1.f}) {
    gate.hulls.push_back(std::get<shape3d::Hull>(Solid::Convex({{x, 0}, {x * 1.1f, 0}, {x, 0.1f}})));
  }
  auto ring = Add("ring", {0, 0}, gate, BodyKind::Kinematic);
  Add("pipe", {0, 0}, shape3d::Cylinder{.radius = 0.5f, .height = 4}).collider.isTrigger = true;
  // The gate's inner sides stand at the scale itself, from 1 down to 0.52, outside the pipe's
  // radius of 0.5. One solid hull around both halves would touch the pipe from the start.
  for (int i = 0; i < 49; ++i) {
    ring.object.SetLocalScale({1 - 0.01f * static_cast<float>(i), 1, 1});
    Step();
  }
  EXPECT_THAT(ring.witness.heard, IsEmpty());
  // At 0.49 both halves reach into the pipe in the same step, and still there is one entry.
  ring.object.SetLocalScale({0.49f, 1, 1});
  Step(2);
  EXPECT_THAT(ring.witness.heard, ElementsAre("enter pipe"));
}

}  // namespace
}  // namespace engine
