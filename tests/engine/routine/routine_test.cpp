/*
 * Checks what ends a routine or a delayed call, and how many frames a wait lasts. Runner's
 * routines add to a shared counter; a test starts one, runs frames and reads the total. Outer and
 * Inner add 1, 10 and 100 at successive points, so the digits tell how far they got.
 */
#include "tests/engine/probe.h"

namespace engine {
namespace {

class Runner : public Component {
 public:
  Routine Count() {
    while (true) {
      ++*count;
      co_await NextFrame();
    }
  }

  Routine CountAfter(Wait wait) {
    co_await wait;
    ++*count;
  }

  // Does something drastic two routines deep, then tries to carry on at each level.
  Routine Outer(std::function<void()> drastic) {
    // Puts the drastic act into a later frame, outside the StartRoutine call.
    co_await NextFrame();
    co_await Inner(drastic);
    *count += 100;
  }

  Routine Inner(std::function<void()> drastic) {
    drastic();
    ++*count;
    co_await NextFrame();
    *count += 10;
  }

  // Shared, so a test that copied the pointer can still read the count after the Runner is gone.
  std::shared_ptr<int> count = std::make_shared<int>(0);
};

class Routines : public testing::Test {
 protected:
  Engine engine;
  Handle<Runner> runner = NewObject("Parent").NewChild("Runner").Add<Runner>();
  std::shared_ptr<int> count = runner->count;
};

TEST_F(Routines, SurviveDisablingButNotSwitchingOff) {
  const RoutineHandle routine = runner->StartRoutine(runner->Count());
  // StartRoutine itself runs the routine up to its first wait, hence 1 before any frame.
  EXPECT_EQ(*count, 1);
  runner->SetEnabled(false);
  RunFrames(2);
  EXPECT_EQ(*count, 3);

  runner->Owner().Parent()->SetActive(false);
  // Started under an inactive parent, this one never counts, and switching the parent on again
  // does not revive the first.
  runner->StartRoutine(runner->Count());
  runner->Owner().Parent()->SetActive(true);
  RunFrames(2);
  EXPECT_EQ(*count, 3);
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Routines, MayStopThemselvesOrDestroyTheirOwner) {
  // 111 means both levels finished. 1 means Inner ran on to its next wait, as a running coroutine
  // cannot be cut short, and was never resumed. 0 means the exception left Inner before its first
  // count.
  const std::pair<std::function<void(Runner&)>, int> cases[] = {
      {[](Runner&) {}, 111},
      {[](Runner& self) { self.StopRoutine("other"); }, 111},
      {[](Runner& self) { self.StopRoutine("outer"); }, 1},
      {[](Runner& self) { self.StopAllRoutines(); }, 1},
      {[](Runner& self) { self.Owner().SetActive(false); }, 1},
      {[](Runner& self) { self.Owner().Destroy(); }, 1},
      {[](Runner& self) { self.Owner().DestroyNow(); }, 1},
      {[](Runner&) { throw std::runtime_error("expected"); }, 0},
  };
  for (const auto& [drastic, expected] : cases) {
    Runner& self = NewObject("Runner").Add<Runner>();
    const auto counted = self.count;
    self.StartRoutine(self.Outer(std::bind_front(drastic, std::ref(self))), "outer");
    RunFrames(4);
    EXPECT_EQ(*counted, expected);
  }
}

TEST_F(Routines, WaitsTakeTheirTimeAndAtLeastOneFrame) {
  const auto framesFor = [&](Wait wait) {
    const RoutineHandle routine = runner->StartRoutine(runner->CountAfter(std::move(wait)));
    int frames = 0;
    // The limit turns a wait that never ends into a result of 200.
    for (; routine.IsRunning() && frames < 200; ++frames) RunFrames(1);
    return frames;
  };
  EXPECT_EQ(framesFor(Seconds(0)), 1);
  EXPECT_EQ(framesFor(Seconds(1)), 60);
  // A condition that already holds lets the routine finish inside StartRoutine.
  EXPECT_EQ(framesFor(Until([] { return true; })), 0);
  EXPECT_EQ(framesFor(Until([due = time::FrameCount() + 3] { return time::FrameCount() == due; })), 3);
  time::SetScale(0);
  EXPECT_EQ(framesFor(RealSeconds(0.5f)), 30);
  EXPECT_EQ(framesFor(Seconds(0.1f)), 200);
}

TEST_F(Routines, DelayedCallsSurviveSwitchingOffButNotTheirOwner) {
  runner->CallAfter(0.1f, [&] { *count += 1; });
  runner->CallAfter(
      0.1f, [&] { *count += 100; }, "cancelled");
  // Due after 45 frames, but the owner is destroyed after 30.
  runner->CallAfter(0.75f, [&] { *count += 10; });
  runner->CancelCalls("cancelled");
  runner->Owner().SetActive(false);
  RunFrames(30);
  EXPECT_EQ(*count, 1);
  runner->Owner().Destroy();
  RunFrames(30);
  EXPECT_EQ(*count, 1);
}

}  // namespace
}  // namespace engine
