#pragma once

#include <cstdint>

namespace engine {

// A colour as the screen shows it (sRGB), each channel from 0 to 1, with straight alpha.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }
  // All three from 0 to 1; the hue wraps.
  static Color FromHsv(float hue, float saturation, float value);

  struct Hsv {
    float hue, saturation, value;
  };
  Hsv ToHsv() const;
  std::uint32_t ToHex() const;
  // Reads this colour as linear light and encodes it for the screen.
  Color LinearToSrgb() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // That much of the way to black, or to white.
  constexpr Color Darker(float amount) const { return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a}; }
  constexpr Color Lighter(float amount) const {
    return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
  }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
