/*
 * Builds a clip by chaining. Each target with its keys becomes a function of time in tracks_, and
 * each timed call becomes a cue; adding either makes the clip long enough to hold it. Handles are
 * tested whenever a track or switch is applied, so a target may go while the clip stays in use.
 */
#include "engine/animation/clip.h"

#include "engine/render/paint.h"
#include "engine/ui/box.h"

namespace engine {

template <class Target, class T, class Set>
Clip& Clip::Track(Handle<Target> target, Keyframes<T> keys, Set set) {
  Lasting(keys.Length());
  tracks_.emplace_back([target, keys = std::move(keys), set](float time) {
    if (target) std::invoke(set, *target, keys.At(time));
  });
  return *this;
}

Clip& Clip::Position(Handle<Object> target, Keyframes<Vec3> keys) {
  return Track(target, std::move(keys), &Object::SetLocalPosition);
}

Clip& Clip::Euler(Handle<Object> target, Keyframes<Vec3> keys) {
  return Track(target, std::move(keys), &Object::SetLocalEuler);
}

Clip& Clip::Scale(Handle<Object> target, Curve keys) {
  return Track(target, std::move(keys), [](Object& object, float scale) { object.SetLocalScale(scale); });
}

Clip& Clip::Stretch(Handle<Object> target, Keyframes<Vec3> keys) {
  return Track(target, std::move(keys), [](Object& object, Vec3 scale) { object.SetLocalScale(scale); });
}

Clip& Clip::Offset(Handle<Box> target, Keyframes<Vec2> keys) {
  return Track(target, std::move(keys), [](Box& box, Vec2 offset) { box.offset = offset; });
}

Clip& Clip::Alpha(Handle<Tintable> target, Curve keys) { return Track(target, std::move(keys), &Tintable::SetAlpha); }

Clip& Clip::Tint(Handle<Tintable> target, Gradient keys) { return Track(target, std::move(keys), &Tintable::SetColor); }

Clip& Clip::Value(Curve keys, std::function<void(float)> apply) {
  Lasting(keys.Length());
  tracks_.emplace_back([keys = std::move(keys), apply = std::move(apply)](float time) { apply(keys.At(time)); });
  return *this;
}

Clip& Clip::Switch(float time, Handle<Object> target, bool active) {
  return Call(time, [target, active] {
    if (target) target->SetActive(active);
  });
}

Clip& Clip::Call(float time, std::function<void()> call) {
  // Goes behind cues of the same time, so these run in the order they were added: cues added at 1,
  // 0.5 and 1 stand as 0.5, 1, 1, the newest last. The animator walks the list from the front and
  // stops at the first cue still to come, so it must stay sorted.
  cues_.insert(std::ranges::upper_bound(cues_, time, {}, &Cue::time), {time, std::move(call)});
  return Lasting(time);
}

Clip& Clip::Looping() {
  loops_ = true;
  return *this;
}

Clip& Clip::Lasting(float seconds) {
  length_ = std::max(length_, seconds);
  return *this;
}

// A looping clip with a length above 0 never reaches an end, so this has no effect on it.
Clip& Clip::Then(std::string next) {
  next_ = std::move(next);
  return *this;
}

}  // namespace engine
