/*
 * Compares the story that probes tell, note by note, with the expected one, through frames, scene
 * changes, suspension and quitting. Probes write into the fixture's one Story, and Told takes it
 * and leaves it empty, so a check sees only what happened since the last Told. Many tests
 * therefore call Told just before the act they examine, to drop the notes of the setup.
 */
#include "engine/frame/lifecycle.h"
#include "engine/scene/find.h"
#include "tests/engine/probe.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Lifetime : public testing::Test {
 protected:
  Probe& NewProbe(const std::string& name, int priority = 0) {
    return NewObject(name).Add<Probe>(story, name, priority);
  }
  Story Told() { return std::exchange(story, {}); }

  // Declared before the engine and so destroyed after it, because probes still make notes while
  // the engine takes them down.
  Story story;
  Engine engine{{.scenes = {{"First", [this] { NewProbe("old"); }}, {"Second", [this] { NewProbe("new"); }}}}};
};

// Waits once for each kind of point in a frame, so its notes show where each wait resumes among
// the probe's own callbacks.
Routine Narrate(Handle<Probe> probe) {
  co_await NextStep();
  probe->Note("after step");
  co_await NextFrame();
  probe->Note("routine");
  co_await FrameEnd();
  probe->Note("end");
}

TEST_F(Lifetime, AFrameRunsInItsDocumentedOrder) {
  Spawn([&](Object& root) {
    root.Add<Probe>(story, "a");
    // The lower priority puts b first in start, step, frame and late, while wake, on and focus
    // keep the order of adding.
    root.Add<Probe>(story, "b", -1);
  });
  engine.RunFrame(0.021f);
  EXPECT_THAT(Told(), ElementsAre("a wake", "b wake", "a on", "b on", "a focus", "b focus", "b start", "a start",
                                  "b step", "a step", "b frame", "a frame", "b late", "a late"));

  const auto probes = FindAll<Probe>();
  probes[1]->SetEnabled(false);
  probes[0]->StartRoutine(Narrate(probes[0]));
  engine.RunFrame(0.02f);
  probes[0]->CallAfter(0, [&] { probes[0]->Note("call"); });
  // A frame of length 0 runs no step, yet it still resumes NextFrame, makes a call with no delay,
  // and reaches FrameEnd after the late callbacks.
  engine.RunFrame(0);
  EXPECT_THAT(Told(), ElementsAre("b off", "a step", "a after step", "a frame", "a late",  //
                                  "a frame", "a routine", "a call", "a late", "a end"));
}

TEST_F(Lifetime, WakingWaitsForAnActiveObjectAndStartingForAnEnabledComponent) {
  Probe& probe = Spawn([&](Object& root) -> Probe& {
    root.SetActive(false);
    Probe& made = root.NewChild("Child").Add<Probe>(story, "p");
    made.SetEnabled(false);
    return made;
  });
  RunFrames(1);
  EXPECT_THAT(Told(), IsEmpty());

  // The child wakes although its component is disabled; on and start wait until it is enabled.
  probe.Owner().Parent()->SetActive(true);
  RunFrames(1);
  EXPECT_THAT(Told(), ElementsAre("p wake"));

  probe.SetEnabled(true);
  engine.RunFrame(0);
  EXPECT_THAT(Told(), ElementsAre("p on", "p start", "p frame", "p late"));
}

TEST_F(Lifetime, AnObjectDestroyedWhileWakingFinishesWakingAndNeverStarts) {
  const Handle<Object> copy = Spawn([&](Object& root) {
    // Destroy takes effect later, so b still gets its wake after a has asked for the end of their
    // object.
    root.Add<Probe>(story, "a").onWake = [&root] { root.Destroy(); };
    root.Add<Probe>(story, "b");
  });
  RunFrames(2);
  EXPECT_THAT(story, Contains("b wake"));
  EXPECT_THAT(story, Not(Contains("b start")));
  EXPECT_FALSE(copy);
}

TEST_F(Lifetime, HandlesEmptyOnDestructionAndStayEmptyWhenSlotsAreReused) {
  const Handle<Probe> deferred = NewProbe("deferred");
  const Handle<Probe> timed = NewProbe("timed");
  const Handle<Probe> alone = NewProbe("alone");
  // DestroyComponent removes only the probe, so this object must remain.
  const Handle<Object> host = alone->Owner();
  const Handle<Object> child = deferred->Owner().NewChild("Child");
  deferred->Owner().Destroy();
  timed->Owner().DestroyAfter(0.5f);
  alone->DestroyComponent();
  // All three removals are deferred, so the handles stay filled until a frame has run.
  EXPECT_TRUE(deferred && child && alone);

  RunFrames(1);
  // New probes may take the freed slots, and an old handle must not then point to one of them.
  for (int i = 0; i < 10; ++i) NewProbe("filler");
  EXPECT_FALSE(deferred || child || alone);
  EXPECT_TRUE(timed && host && !host->Get<Probe>());
  // Together with the earlier frame this makes 32 frames, about 0.53 seconds, just past the 0.5
  // set for timed.
  RunFrames(31);
  EXPECT_FALSE(timed);
}

TEST_F(Lifetime, UsingAnEmptyHandleAbandonsOnlyThatCallback) {
  int errors = 0;
  const log::Listener listener([&](log::Level level, std::string_view) { errors += level == log::Level::Error; });
  // Using the empty handle leaves this callback and logs one error, and the next probe still gets
  // its frame.
  NewProbe("faulty").onFrame = [] { Handle<Object>()->SetActive(false); };
  NewProbe("next");
  RunFrames(1);
  EXPECT_EQ(errors, 1);
  EXPECT_THAT(story, Contains("next frame"));
}

TEST_F(Lifetime, AnEventToleratesSubscribersThatLeaveOrDieMeanwhile) {
  Event<int> event;
  Probe &a = NewProbe("a"), &b = NewProbe("b"), &c = NewProbe("c"), &d = NewProbe("d");
  // During the call a removes b, destroys c and adds a newcomer. Neither b nor the newcomer hears
  // this event, c notes only its own end, and d, last in line, still gets the 7.
  event.Add(a, [&] {
    event.Remove(b);
    c.Owner().DestroyNow();
    event.Add(a, [&] { a.Note("newcomer"); });
  });
  for (Probe* probe : {&b, &c, &d}) event.Add(*probe, [probe](int value) { probe->Note(std::to_string(value)); });
  Told();
  event(7);
  EXPECT_THAT(Told(), ElementsAre("c off", "c gone", "d 7"));
}

TEST_F(Lifetime, ASceneChangeDestroysThenWakesThenCompletesThenStarts) {
  engine.LoadFirstScene();
  Probe& keeper = NewProbe("keeper");
  keeper.Owner().Persist();
  // Disabled, so that keeper adds no frame notes of its own to the story.
  keeper.SetEnabled(false);
  time::SetScale(0);
  // Scene names match whatever their case. The callback of this request comes once, after the
  // second request's scene has woken and before it starts.
  scenes::LoadWithProgress("first").OnComplete(keeper, [&] { keeper.Note("loaded"); });
  const SceneLoad load = scenes::LoadWithProgress("SECOND");
  RunFrames(1);
  EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
  Told();

  // The old scene still gets a whole frame before it is taken down.
  RunFrames(2);
  EXPECT_THAT(Told(), ElementsAre("old frame", "old late", "old off", "old gone", "new wake", "new on", "keeper loaded",
                                  "new start", "new frame", "new late"));
  EXPECT_TRUE(load.IsDone());
  EXPECT_EQ(scenes::ActiveName(), "Second");
  EXPECT_EQ(time::Scale(), 0);
}

TEST_F(Lifetime, AStoppedSceneRunsNothingButItsTeardown) {
  engine.LoadFirstScene();
  RunFrames(1);
  const auto old = Find<Probe>();
  Event<> event;
  event.Add(*old, [&] { old->Note("heard"); });
  old->StartRoutine(Narrate(old));
  old->CallAfter(0.1f, [&] { old->Note("call"); });
  // Stop drops this load too, along with the subscription, the routine and the delayed call set up
  // above.
  scenes::Load("Second");
  Told();

  scenes::Stop();
  event();
  // Twenty frames are well past the 0.1 seconds of the delayed call.
  RunFrames(20);
  EXPECT_THAT(Told(), IsEmpty());
  // Only a load asked for after Stop takes the old scene down, and it needs a single frame.
  scenes::Load("Second");
  RunFrames(1);
  EXPECT_THAT(Told(), ElementsAre("old off", "old gone", "new wake", "new on"));
}

TEST_F(Lifetime, WhileSuspendedOnlyTheCoverRunsAndTheFocusIsLost) {
  NewProbe("game");
  Probe& cover = NewProbe("cover");
  RunFrames(1);
  Told();
  const double before = time::Now();
  lifecycle::SuspendFor(cover.Owner());
  RunFrames(1);
  EXPECT_THAT(Told(), ElementsAre("game blur", "cover blur", "cover frame", "cover late"));
  EXPECT_EQ(time::Now(), before);

  // Destroying the cover is what ends the suspension.
  cover.Owner().DestroyNow();
  RunFrames(1);
  EXPECT_THAT(Told(), testing::IsSupersetOf({"game focus", "game frame"}));
}

TEST_F(Lifetime, QuittingReportsAFocusLossFirst) {
  // The frame in which Quit is called still runs to its late callbacks; blur and quit follow, and
  // the two frames left add nothing.
  NewProbe("p").onFrame = lifecycle::Quit;
  RunFrames(3);
  EXPECT_TRUE(engine.HasQuit());
  EXPECT_THAT(Told(), ElementsAre("p wake", "p on", "p focus", "p start", "p frame", "p late", "p blur", "p quit"));
}

TEST_F(Lifetime, AStallIsCappedAndSteppedMotionIsDrawnEvenly) {
  Probe& mover = NewProbe("mover");
  mover.Owner().SetStepSmoothing(true);
  mover.onStep = [&] { mover.Owner().Move(kRight * time::Delta()); };
  engine.RunFrame(5);
  EXPECT_FLOAT_EQ(time::Now(), 0.1f);

  const Object& child = mover.Owner().NewChild("Child");
  for (int frame = 0; frame < 12; ++frame) {
    const float before = child.DrawnPosition().x;
    RunFrames(1);
    // Steps do not fall evenly on frames, so without smoothing some frames would show a jump and
    // others none. The child has no smoothing of its own and takes it from its parent.
    EXPECT_NEAR(child.DrawnPosition().x - before, 1.f / 60, 1e-4f);
  }
}

}  // namespace
}  // namespace engine
