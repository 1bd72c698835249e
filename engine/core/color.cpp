/*
 * Converts colours between RGB channels, hue-saturation-value, packed hex and linear light. Both
 * HSV directions split the hue, which runs from 0 to 1, into six sectors.
 */
#include "engine/core/color.h"

#include "engine/core/math.h"

namespace engine {

Color Color::FromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float phase) {
    // The three channels read one trapezoid at different phases. At hue 0 the sectors are 5, 3 and
    // 1, so red keeps the full value while green and blue drop to value * (1 - saturation).
    const float sector = Wrap(phase + hue * 6, 6);
    return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1)};
}

Color::Hsv Color::ToHsv() const {
  const float high = std::max({r, g, b});
  const float spread = high - std::min({r, g, b});
  // Grey and black have no hue, and both divisions below need a positive divisor.
  if (spread <= 0 || high <= 0) return {0, 0, high};
  float sector = 4 + (r - g) / spread;
  if (high == r) {
    sector = (g - b) / spread;
  } else if (high == g) {
    sector = 2 + (b - r) / spread;
  }
  // Where red is highest and blue exceeds green, the sector is negative: magenta gives -1, which
  // wraps to 5/6.
  return {Wrap(sector / 6, 1), spread / high, high};
}

std::uint32_t Color::ToHex() const {
  const auto byte = [](float channel) { return static_cast<std::uint32_t>(RoundToInt(Clamp01(channel) * 255)); };
  return byte(r) << 16 | byte(g) << 8 | byte(b);
}

Color Color::LinearToSrgb() const {
  const auto encode = [](float light) {
    return light <= 0.0031308f ? 12.92f * light : 1.055f * std::pow(light, 1 / 2.4f) - 0.055f;
  };
  return {encode(r), encode(g), encode(b), a};
}

}  // namespace engine
