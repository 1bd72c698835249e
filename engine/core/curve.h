#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ease.h"
#include "engine/core/math.h"

namespace engine {

// A value that changes over time, through keys in rising order. It is level before the first and after the last.
template <class T>
class Keyframes {
 public:
  struct Key {
    float time;
    T value;
    Ease ease = Ease::Linear;  // of the stretch that ends at this key
  };

  Keyframes() = default;
  Keyframes(std::initializer_list<Key> keys) : keys_(keys) {}

  bool IsEmpty() const { return keys_.empty(); }
  float Length() const { return keys_.empty() ? 0 : keys_.back().time; }

  T At(float time) const {
    if (keys_.empty()) return T{};
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys_.end()) return last.value;
    return Mix(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
  }

 private:
  std::vector<Key> keys_;
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

}  // namespace engine
