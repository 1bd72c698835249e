/*
 * Moves properties of objects and components over time. The functions that make a tween wrap
 * reading and writing the property into a Begin, which Launch stores in a State and hands to the
 * system to be advanced each frame. The system's list is what keeps a State alive. A Tween holds
 * only a weak reference, so when an ended State is dropped, its handles report that it is not
 * running and changes through them do nothing.
 */
#include "engine/animation/tween.h"

#include <vector>

#include "engine/frame/system.h"
#include "engine/ui/box.h"

namespace engine {

struct Tween::State {
  // Reads the starting value and returns what applies a progress from 0 to 1.
  using Begin = std::function<std::function<void(float)>()>;

  Handle<Object> object;
  Handle<Tracked> target;  // the object itself, or one of its components
  Begin begin;
  std::function<void(float)> apply;
  std::int64_t madeIn = time::FrameCount();

  float seconds = 0;
  float delay = 0;
  double elapsed = 0;
  engine::Ease ease = engine::Ease::OutQuad;
  int passes = 1;
  bool pingPong = false;
  bool realTime = false;
  bool ended = false;
  Event<> completed;

  bool IsRunning() const { return !ended && target; }

  void Advance() {
    // Added-up frame times may fall a hair short of the end. This close to it, in passes, the
    // tween counts as finished instead of taking one more frame.
    constexpr double kClockSlack = 1e-5;
    elapsed += realTime ? time::RealDelta() : time::Delta();
    if (elapsed < delay) return;
    // The starting value is read here, once, so whatever changed the target during the delay is
    // taken into account.
    if (!apply) apply = begin();

    const double played = seconds > 0 ? (elapsed - delay) / seconds : 0;
    ended = seconds <= 0 || (passes != kForever && played + kClockSlack >= passes);
    // Take a delay of 1, 2 seconds a pass and two passes there and back. At 3.5 elapsed, played is
    // 1.25, so the pass is 1 and t is 0.25, turned round to 0.75. At 5 it has ended: the pass is
    // held at 1 and t is exactly 1, turned round to 0, which is back at the start.
    const int pass = ended ? passes - 1 : static_cast<int>(played);
    const float t = ended ? 1 : static_cast<float>(played - pass);
    apply(Eased(ease, pingPong && pass % 2 == 1 ? 1 - t : t));
    // Comes last, when `ended` is already set, so a listener finds the tween no longer running.
    if (ended) completed();
  }
};

namespace {

class Tweens : public System {
 public:
  Rank Order() const override { return Rank::Animation; }

  void Animate() override {
    // Setters and listeners may launch tweens, which can move the list's storage. The index and
    // the reference to the State itself, which stays where it is, survive that; nothing is erased
    // until the loop is over.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
      Tween::State& tween = *running[i];
      if (!tween.IsRunning() || tween.madeIn == time::FrameCount() || tween.object->IsHalted()) continue;
      try {
        tween.Advance();
      } catch (const std::exception& fault) {
        ReportFault(tween.target.Get(), fault);
        // Ended, or it would run into the same fault again in the next frame.
        tween.ended = true;
      }
    }
    std::erase_if(running, [](const auto& tween) { return !tween->IsRunning(); });
  }

  std::vector<std::shared_ptr<Tween::State>> running;
};

Tween Launch(Object& object, Tracked& target, float seconds, Tween::State::Begin begin) {
  const auto state = std::make_shared<Tween::State>();
  state->object = object;
  state->target = target;
  state->seconds = seconds;
  state->begin = std::move(begin);
  SystemOf<Tweens>().running.push_back(state);
  return Tween(state);
}

Object& ObjectOf(Object& object) { return object; }
Object& ObjectOf(Component& component) { return component.Owner(); }

// Takes a value of the target from whatever it is when the tween begins to `end`, exactly.
template <class Target, class Value, class Get, class Set>
Tween Towards(Handle<Target> target, Value end, float seconds, Get get, Set set) {
  if (!target) return {};
  return Launch(ObjectOf(*target), *target, seconds, [=] {
    // The outer function runs when the tween begins and stores the start in the inner one, which
    // runs at each step. Neither tests the handle, since the system advances a tween only while
    // its target exists. At t == 1 `end` itself is set, free of any rounding in Mix.
    return [=, start = std::invoke(get, *target)](float t) {
      std::invoke(set, *target, t == 1 ? end : Mix(start, end, t));
    };
  });
}

Tween AlongAxis(Handle<Object> target, int axis, float end, float seconds, Vec3 (Object::*get)() const,
                void (Object::*set)(Vec3)) {
  const auto getAxis = [=](Object& object) { return (object.*get)()[axis]; };
  const auto setAxis = [=](Object& object, float value) {
    // The whole vector is read afresh at each step and written back with one component replaced,
    // so tweens along x and y can run on the same object together.
    Vec3 position = (object.*get)();
    position[axis] = value;
    (object.*set)(position);
  };
  return Towards(target, end, seconds, getAxis, setAxis);
}

// Launch needs a component to find the object and to know when the target is gone. The cast finds
// the one that this tintable is part of, or gives null.
Handle<Component> AsComponent(Handle<Tintable> target) { return dynamic_cast<Component*>(target.Get()); }

template <class Change>
void IfRunning(const std::weak_ptr<Tween::State>& state, Change change) {
  if (const auto locked = state.lock()) change(*locked);
}

}  // namespace

// Like the other settings, this changes the shared State and returns another handle to it, so a
// chain configures a single tween, even one that is already under way.
Tween Tween::Ease(engine::Ease ease) const {
  IfRunning(state_, [&](State& state) { state.ease = ease; });
  return *this;
}

Tween Tween::Delay(float seconds) const {
  IfRunning(state_, [&](State& state) { state.delay = seconds; });
  return *this;
}

Tween Tween::RealTime(bool real) const {
  IfRunning(state_, [&](State& state) { state.realTime = real; });
  return *this;
}

Tween Tween::Repeat(int passes) const {
  IfRunning(state_, [&](State& state) { state.passes = passes; });
  return *this;
}

Tween Tween::PingPong(int passes) const {
  IfRunning(state_, [](State& state) { state.pingPong = true; });
  return Repeat(passes);
}

Tween Tween::OnComplete(Component& owner, std::function<void()> call) const {
  IfRunning(state_, [&](State& state) { state.completed.Add(owner, std::move(call)); });
  return *this;
}

bool Tween::IsRunning() const {
  const auto state = state_.lock();
  return state && state->IsRunning();
}

void Tween::Cancel() const {
  IfRunning(state_, [](State& state) { state.ended = true; });
}

Wait Tween::operator co_await() const {
  // The copied handle is weak, so waiting does not keep the tween alive, and one already dropped
  // counts as ended.
  return Until([tween = *this] { return !tween.IsRunning(); });
}

Tween MoveTo(Handle<Object> target, Vec3 position, float seconds) {
  return Towards(target, position, seconds, &Object::Position, &Object::SetPosition);
}

Tween MoveLocalTo(Handle<Object> target, Vec3 position, float seconds) {
  return Towards(target, position, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween MoveAxisTo(Handle<Object> target, int axis, float position, float seconds) {
  return AlongAxis(target, axis, position, seconds, &Object::Position, &Object::SetPosition);
}

Tween MoveLocalAxisTo(Handle<Object> target, int axis, float position, float seconds) {
  return AlongAxis(target, axis, position, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween ScaleTo(Handle<Object> target, Vec3 scale, float seconds) {
  return Towards(target, scale, seconds, &Object::LocalScale,
                 [](Object& object, Vec3 value) { object.SetLocalScale(value); });
}

Tween TurnTo(Handle<Object> target, Vec3 euler, float seconds) {
  if (!target) return {};
  return Launch(*target, *target, seconds, [=] {
    const Vec3 start = target->LocalEuler();
    // The turn is worked out for each axis when the tween begins. It ends at start + turn, which
    // may differ from the given angles by whole turns.
    const Vec3 turn{AngleBetween(start.x, euler.x), AngleBetween(start.y, euler.y), AngleBetween(start.z, euler.z)};
    return [=](float t) { target->SetLocalEuler(start + turn * t); };
  });
}

Tween TurnBy(Handle<Object> target, Vec3 euler, float seconds) {
  if (!target) return {};
  return Launch(*target, *target, seconds, [=] {
    // The start is read once for all passes, so a repeated turn does not add up: two passes by 90
    // end 90 from the start, not 180.
    return [=, start = target->LocalEuler()](float t) { target->SetLocalEuler(start + euler * t); };
  });
}

Tween SlideTo(Handle<Box> target, Vec2 offset, float seconds) {
  // Invoking a pointer to a data member gives a reference, but Towards captures the start by
  // value, so it stays fixed while the offset changes.
  return Towards(target, offset, seconds, &Box::offset, [](Box& box, Vec2 value) { box.offset = value; });
}

Tween FadeTo(Handle<Tintable> target, float alpha, float seconds) {
  return Towards(
      AsComponent(target), alpha, seconds, [target](Component&) { return target->GetColor().a; },
      [target](Component&, float value) { target->SetAlpha(value); });
}

Tween TintTo(Handle<Tintable> target, Color color, float seconds) {
  return Towards(
      AsComponent(target), color, seconds, [target](Component&) { return target->GetColor(); },
      [target](Component&, Color value) { target->SetColor(value); });
}

Tween TweenValue(Component& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  // The owner only decides how long the tween lives; the start is the fixed `from`, and each value
  // goes to `apply`.
  return Towards(
      Handle<Component>(owner), to, seconds, [from](Component&) { return from; },
      [apply = std::move(apply)](Component&, float value) { apply(value); });
}

void CancelTweens(Handle<Object> target) {
  for (const auto& tween : SystemOf<Tweens>().running) {
    // Only marked here, because this may be called from a setter or listener while the system is
    // looping over the list. The system erases it at the end of its next round.
    if (tween->object == target) tween->ended = true;
  }
}

}  // namespace engine
