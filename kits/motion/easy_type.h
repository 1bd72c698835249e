#pragma once

namespace kits {

// clang-format off
enum class LerpType {
  Liner,
  EaseInQuad, EaseOutQuad, EaseInOutQuad,
  EaseInCubic, EaseOutCubic, EaseInOutCubic,
  EaseInQuart, EaseOutQuart, EaseInOutQuart,
  EaseInQuint, EaseOutQuint, EaseInOutQuint,
};
// clang-format on

// The curves that shape a slide or a turn. Unlike the engine's eases they go on beyond 0 and 1.
struct EasyType {
  static constexpr float Liner(float t) { return t; }

  static constexpr float EaseInQuad(float t) { return t * t; }
  static constexpr float EaseOutQuad(float t) { return (2 - t) * t; }
  static constexpr float EaseInOutQuad(float t) { return t < 0.5f ? 2 * t * t : (4 - 2 * t) * t - 1; }

  static constexpr float EaseInCubic(float t) { return t * t * t; }
  static constexpr float EaseOutCubic(float t) { return EaseInCubic(t - 1) + 1; }
  static constexpr float EaseInOutCubic(float t) { return t < 0.5f ? 4 * EaseInCubic(t) : 4 * EaseInCubic(t - 1) + 1; }

  static constexpr float EaseInQuart(float t) { return t * t * t * t; }
  static constexpr float EaseOutQuart(float t) { return 1 - EaseInQuart(t - 1); }
  static constexpr float EaseInOutQuart(float t) { return t < 0.5f ? 8 * EaseInQuart(t) : 1 - 8 * EaseInQuart(t - 1); }

  static constexpr float EaseInQuint(float t) { return t * t * t * t * t; }
  static constexpr float EaseOutQuint(float t) { return EaseInQuint(t - 1) + 1; }
  static constexpr float EaseInOutQuint(float t) {
    return t < 0.5f ? 16 * EaseInQuint(t) : 16 * EaseInQuint(t - 1) + 1;
  }

  // A value that names no curve gives t.
  static float MatchedLerpType(LerpType lerpType, float t);
};

}  // namespace kits
