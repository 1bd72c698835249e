#pragma once

#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/ease.h"
#include "engine/render/paint.h"
#include "engine/scene/component.h"

namespace engine {

class Box;

// A change over time. It belongs to its target object and ends with it, but goes on while that is switched off. It
// takes its starting value when its delay is over, and first moves in the frame after it was made.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  Tween Ease(engine::Ease ease) const;  // OutQuad unless set
  Tween Delay(float seconds) const;
  Tween RealTime(bool real = true) const;
  // That many passes, each from the start, or there and back in turn.
  Tween Repeat(int passes = kForever) const;
  Tween PingPong(int passes = kForever) const;
  // Not called if the tween is cancelled or the owner is gone.
  Tween OnComplete(Component& owner, std::function<void()> call) const;

  bool IsRunning() const;
  void Cancel() const;

  // Waits until it has ended, in whatever way.
  Wait operator co_await() const;

  struct State;
  explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

 private:
  std::weak_ptr<State> state_;
};

// An empty target gives a tween that has already ended.
Tween MoveTo(Handle<Object> target, Vec3 position, float seconds);
Tween MoveLocalTo(Handle<Object> target, Vec3 position, float seconds);
// Along one axis (0, 1 or 2), leaving the others free.
Tween MoveAxisTo(Handle<Object> target, int axis, float position, float seconds);
Tween MoveLocalAxisTo(Handle<Object> target, int axis, float position, float seconds);
Tween ScaleTo(Handle<Object> target, Vec3 scale, float seconds);
// To local angles by the shortest way, or by the given angles however large.
Tween TurnTo(Handle<Object> target, Vec3 euler, float seconds);
Tween TurnBy(Handle<Object> target, Vec3 euler, float seconds);
// A box's offset.
Tween SlideTo(Handle<Box> target, Vec2 offset, float seconds);
// Sprites, models, texts, images and groups.
Tween FadeTo(Handle<Tintable> target, float alpha, float seconds);
Tween TintTo(Handle<Tintable> target, Color color, float seconds);
// Any number. The tween ends with the owner.
Tween TweenValue(Component& owner, float from, float to, float seconds, std::function<void(float)> apply);

// Those of the object and of its components.
void CancelTweens(Handle<Object> target);

}  // namespace engine
