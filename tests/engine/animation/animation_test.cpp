/*
 * Runs tweens and animator clips in a live engine and checks where they leave an object and how
 * often their callbacks fire. The fixture gives a test one object to animate, one component for
 * callbacks to belong to and a counter. The engine moves only when a test runs frames, sixty to
 * the second, so frame counts stand for time.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "tests/engine/probe.h"

namespace engine {
namespace {

class Animation : public testing::Test {
 protected:
  // Members are built in order, so the engine has to stand first to exist before the objects below
  // are made.
  Engine engine;
  Handle<Object> thing = NewObject("Thing");
  Component& owner = NewObject("Owner").Add<Component>();
  int calls = 0;
};

// After one second the delay has used half, and half of the move from 2 to 4 gives 3. A start
// taken before SetPosition would give 2.
TEST_F(Animation, ATweenStartsFromWhereItsDelayFindsItAndCompletesOnce) {
  MoveAxisTo(thing, 0, 4, 1).Ease(Ease::Linear).Delay(0.5f).OnComplete(owner, [&] { ++calls; });
  thing->SetPosition({2, 7, 0});
  RunFrames(60);
  EXPECT_NEAR(thing->Position().x, 3, 1e-3f);
  RunFrames(40);
  EXPECT_EQ(thing->Position(), Vec3(4, 7, 0));
  EXPECT_EQ(calls, 1);
}

TEST_F(Animation, OnlyRealTimeTweensMoveWhilePausedAndPingPongReturns) {
  time::SetScale(0);
  MoveTo(thing, kUp, 0.1f);
  // Two legs of half a second: the scale is 2 after thirty frames and back at 1 after sixty.
  const Tween pulse = ScaleTo(thing, Vec3(2), 0.5f).PingPong(2).RealTime();
  RunFrames(30);
  EXPECT_NEAR(thing->LocalScale().x, 2, 1e-3f);
  RunFrames(30);
  EXPECT_FALSE(pulse.IsRunning());
  EXPECT_EQ(thing->LocalScale(), Vec3(1));
  EXPECT_EQ(thing->Position(), Vec3(0));
}

TEST_F(Animation, ACancelledOrOrphanedTweenNeverCompletes) {
  MoveTo(thing, kUp, 0.1f).OnComplete(owner, [&] { ++calls; });
  CancelTweens(thing);
  ScaleTo(thing, Vec3(2), 0.1f).OnComplete(owner, [&] { ++calls; });
  thing->Destroy();
  RunFrames(20);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(MoveTo(thing, kUp, 1).IsRunning());
}

TEST_F(Animation, ATriggerSetEveryFrameDoesNotRestartItsState) {
  Animator& animator = thing->Add<Animator>();
  animator.Add(Clip("Grow").Scale(thing, {{0, 0}, {0.5f, 2}}).Call(0.25f, [&] { ++calls; }));
  animator.OnTrigger("grow", "Grow");
  for (int frame = 0; frame < 60; ++frame) {
    animator.SetTrigger("grow");
    RunFrames(1);
  }
  // One second of a clip that lasts half a second: a restart would hold the time near 0, while it
  // reaches 2 here.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(thing->LocalScale(), Vec3(2));
  EXPECT_NEAR(animator.NormalizedTime(), 2, 1e-3f);
}

TEST_F(Animation, AClipLeadsOnLoopsAndMayDestroyItsOwnObject) {
  Animator& animator = thing->Add<Animator>();
  animator.Add(Clip("Intro").Lasting(0.1f).Then("Idle"));
  animator.Add(Clip("Idle").Call(0.2f, [&] { ++calls; }).Looping());
  // The second call must not run once the first has destroyed the object, or the count would end
  // at -1.
  animator.Add(Clip("Die").Call(0, [&] { thing->DestroyNow(); }).Call(0, [&] { calls = -1; }).Then("Idle"));
  animator.OnFlag("dead", true, "Die", "Idle");
  animator.Play("Intro");
  // 0.8 seconds less the intro's 0.1 leaves 0.7, in which a loop of 0.2 makes its call three
  // times.
  RunFrames(48);
  EXPECT_EQ(animator.State(), "Idle");

  animator.SetFlag("dead", true);
  RunFrames(2);
  EXPECT_FALSE(thing);
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace engine
