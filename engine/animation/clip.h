#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/object.h"

namespace engine {

class Box;
class Tintable;

// An authored animation of particular objects. Key times are in seconds; targets that are gone are skipped.
//
//   Clip("Pop").Scale(label, {{0, 0}, {0.2f, 1, Ease::OutBack}}).Alpha(text, {{0.6f, 1}, {1, 0}})
class Clip {
 public:
  explicit Clip(std::string name) : name_(std::move(name)) {}

  // Local position, angles and scale.
  Clip& Position(Handle<Object> target, Keyframes<Vec3> keys);
  Clip& Euler(Handle<Object> target, Keyframes<Vec3> keys);
  Clip& Scale(Handle<Object> target, Curve keys);
  Clip& Stretch(Handle<Object> target, Keyframes<Vec3> keys);
  Clip& Offset(Handle<Box> target, Keyframes<Vec2> keys);
  Clip& Alpha(Handle<Tintable> target, Curve keys);
  Clip& Tint(Handle<Tintable> target, Gradient keys);
  Clip& Value(Curve keys, std::function<void(float)> apply);

  // These happen when the clip passes that time.
  Clip& Switch(float time, Handle<Object> target, bool active);
  Clip& Call(float time, std::function<void()> call);

  Clip& Looping();
  // Makes it last at least this long.
  Clip& Lasting(float seconds);
  // The state to go on to at its end. Without one it holds its last pose.
  Clip& Then(std::string next);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }

 private:
  friend class Animator;

  struct Cue {
    float time;
    std::function<void()> call;
  };

  template <class Target, class T, class Set>
  Clip& Track(Handle<Target> target, Keyframes<T> keys, Set set);

  std::string name_;
  std::string next_;
  float length_ = 0;
  bool loops_ = false;
  std::vector<std::function<void(float time)>> tracks_;
  std::vector<Cue> cues_;  // in order of time
};

}  // namespace engine
