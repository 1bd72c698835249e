/*
 * Runs waits, per-frame callbacks and value animations as engine routines. The enumerator
 * functions only build a routine, which another component may run itself, while the member
 * functions hand one to Coroutine, which starts it here. Whatever is started that way ends in
 * FinishAndDestroy, where the callback runs and the runner then removes itself if AutoDestruct is
 * set. The moving variants share one loop, Stepping, and differ in the step they give it.
 */
#include "games/flaskpour/toolbox/simple_coroutine.h"

#include <stdexcept>

namespace flaskpour {

using namespace engine;

namespace {

Routine Waiting(float seconds) { co_await Seconds(seconds); }

// The condition is tested first, so one that already holds ends the routine without a call to the
// frame function or a wait. The parameters are taken by value because they must live on across the
// suspensions.
Routine EveryFrameUntil(SimpleCoroutine::Condition isOver, Action frameFunction) {
  while (!isOver()) {
    CallIfSet(frameFunction);
    co_await NextFrame();
  }
}

// Takes a step a frame and reports it, until the value is the end.
Routine Stepping(float value, float end, std::function<float(float)> step, SimpleCoroutine::OnValue report,
                 Action onFinished) {
  // The comparison is exact, so a step has to land on `end` itself and not merely near it. If the
  // start equals the end, nothing is reported and onFinished runs at once.
  while (value != end) {
    value = step(value);
    if (report) report(value);
    // No frame is waited after the last step, so onFinished runs in the same frame as the final
    // report.
    if (value != end) co_await NextFrame();
  }
  CallIfSet(onFinished);
}

}  // namespace

SimpleCoroutine& SimpleCoroutine::Create(Handle<Object> go, bool autoDestruct) {
  SimpleCoroutine& runner = (go ? *go : NewObject("SimpleCoroutine")).Add<SimpleCoroutine>();
  // Records who owns the object: FinishAndDestroy destroys one made here whole, but takes only the
  // component off one that was passed in.
  runner.IsMineGameObject = !go;
  runner.AutoDestruct = autoDestruct;
  return runner;
}

Routine SimpleCoroutine::CoroutineEnumerator(Routine coroutine, Action completed) {
  co_await coroutine;
  CallIfSet(completed);
}

Routine SimpleCoroutine::MergeSequence(std::vector<Routine> coroutines, Action completed, float delayBetween) {
  for (Routine& coroutine : coroutines) {
    co_await coroutine;
    // The delay follows the last routine too: three routines with a delay of 0.5 wait 1.5 seconds
    // in all before `completed`.
    if (delayBetween > 0) co_await Seconds(delayBetween);
  }
  CallIfSet(completed);
}

Routine SimpleCoroutine::MoveTowardsEnumerator(float start, float end, OnValue onCallOnFrame, Action onFinished,
                                               float speed) {
  return MoveTowardsEnumerator(start, end, std::move(onCallOnFrame), std::move(onFinished),
                               [speed](float) { return speed; });
}

Routine SimpleCoroutine::MoveTowardsEnumerator(float start, float end, OnValue onCallOnFrame, Action onFinished,
                                               SpeedAt speed) {
  const auto step = [end, speed = std::move(speed)](float value) {
    // Qualified because the member functions called MoveTowards would otherwise hide the engine's.
    // Without a speed function the value moves one unit a second.
    return engine::MoveTowards(value, end, (speed ? speed(value) : 1) * time::Delta());
  };
  return Stepping(start, end, step, std::move(onCallOnFrame), std::move(onFinished));
}

Routine SimpleCoroutine::MoveTowardsAngleEnumerator(float start, float end, OnValue onCallOnFrame, Action onFinished,
                                                    float speed) {
  const auto step = [end, speed](float angle) {
    const float turn = AngleBetween(angle, end);
    const float reach = speed * time::Delta();
    // The last turn snaps to `end`, which lets Stepping finish. From 0 to 10 with a reach of 6,
    // the first step gives 6; then only 4 are left, so the second gives exactly 10.
    return std::abs(turn) <= reach ? end : angle + std::copysign(reach, turn);
  };
  return Stepping(start, end, step, std::move(onCallOnFrame), std::move(onFinished));
}

Routine SimpleCoroutine::LerpNormalizedEnumerator(OnValue onCallOnFrame, Action onFinished, float lerpSpeed,
                                                  float startNormalized, float targetNormalized) {
  const auto step = [=](float value) {
    // Each step covers a fraction of what is left, so the target itself is approached ever more
    // slowly. With a target of 1.1 and a fraction of 0.1, 0.5 becomes 0.56, while 0.99 becomes
    // 1.001 and is cut to exactly 1, where Stepping stops.
    return std::min(1.f, Lerp(value, targetNormalized, lerpSpeed * time::Delta()));
  };
  return Stepping(startNormalized, 1, step, std::move(onCallOnFrame), std::move(onFinished));
}

// Every call starts a routine of its own, and with AutoDestruct set the first to finish destroys
// the runner. Turn it off for a runner that is to serve several.
void SimpleCoroutine::Coroutine(Routine coroutine, Action completed) {
  StartRoutine(CoroutineEnumerator(std::move(coroutine),
                                   [this, completed = std::move(completed)] { FinishAndDestroy(completed); }));
}

void SimpleCoroutine::WaitUntil(Condition condition, Action action) {
  Coroutine(EveryFrameUntil(std::move(condition), {}), std::move(action));
}

void SimpleCoroutine::Delay(float delay, Action onFinished) { Coroutine(Waiting(delay), std::move(onFinished)); }

void SimpleCoroutine::CallCoroutineForEveryFrame(Condition terminateFunc, Action frameFunction, Action onFinished) {
  // Checked here so that the caller gets the exception at once, not the routine when it first
  // tests the condition. An empty frame function is allowed.
  if (!terminateFunc) throw std::invalid_argument("Terminate Action important to Call this Coroutine");
  Coroutine(EveryFrameUntil(std::move(terminateFunc), std::move(frameFunction)), std::move(onFinished));
}

void SimpleCoroutine::MoveTowards(float start, float end, OnValue onCallOnFrame, Action onFinished, float speed) {
  // The inner onFinished stays empty, as Coroutine already calls the outer one; passing it to both
  // would call it twice.
  Coroutine(MoveTowardsEnumerator(start, end, std::move(onCallOnFrame), {}, speed), std::move(onFinished));
}

void SimpleCoroutine::MoveTowards(float start, float end, OnValue onCallOnFrame, Action onFinished, SpeedAt speed) {
  Coroutine(MoveTowardsEnumerator(start, end, std::move(onCallOnFrame), {}, std::move(speed)), std::move(onFinished));
}

void SimpleCoroutine::MoveTowards(Quat start, Quat end, std::function<void(Quat)> onCallOnFrame, Action onFinished,
                                  float speed) {
  // What moves is the blend from 0 to 1, so `speed` is a share of the whole turn per second: 2
  // takes half a second whatever the angle. Unlike the float versions, this calls the callback
  // unchecked, so it has to be set.
  const auto blend = [start, end, report = std::move(onCallOnFrame)](float t) { report(Nlerp(start, end, t)); };
  MoveTowards(0, 1, blend, std::move(onFinished), speed);
}

void SimpleCoroutine::MoveTowards(Vec3 start, Vec3 end, std::function<void(Vec3)> onCallOnFrame, Action onFinished,
                                  float speed) {
  const float length = glm::distance(start, end);
  // Here the distance covered moves, so `speed` is in units per second: 2.5 out of a length of 10
  // gives a blend of 0.25. Equal points make the length 0, but Stepping then ends before this
  // division is reached.
  const auto blend = [=, report = std::move(onCallOnFrame)](float gone) { report(Lerp(start, end, gone / length)); };
  MoveTowards(0, length, blend, std::move(onFinished), speed);
}

void SimpleCoroutine::MoveTowardsAngle(float start, float end, OnValue onCallOnFrame, Action onFinished, float speed) {
  Coroutine(MoveTowardsAngleEnumerator(start, end, std::move(onCallOnFrame), {}, speed), std::move(onFinished));
}

void SimpleCoroutine::LerpNormalized(OnValue onCallOnFrame, Action onFinished, float lerpSpeed, float startNormalized,
                                     float targetNormalized) {
  Coroutine(LerpNormalizedEnumerator(std::move(onCallOnFrame), {}, lerpSpeed, startNormalized, targetNormalized),
            std::move(onFinished));
}

void SimpleCoroutine::FinishAndDestroy(const Action& onFinished) {
  // The callback goes first, while the component and its object still exist.
  CallIfSet(onFinished);
  if (!AutoDestruct) return;
  if (IsMineGameObject) {
    Owner().Destroy();
  } else {
    DestroyComponent();
  }
}

void SimpleCoroutine::StopCoroutineManually() {
  StopAllRoutines();
  // The empty action means that a routine stopped by hand never calls its callback, though the
  // runner is still removed by the usual rules.
  FinishAndDestroy({});
}

}  // namespace flaskpour
