#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

// Red, green, blue and alpha, with the colours multiplied by the alpha.
using Pixel = glm::u8vec4;

inline std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f); }
inline Pixel ToPixel(glm::vec4 color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }
inline Vec3 RgbOf(Color color) { return {color.r, color.g, color.b}; }

// Pixels, bottom row first.
struct Bitmap {
  explicit Bitmap(glm::ivec2 extent = {0, 0}) : size(extent), pixels(static_cast<std::size_t>(extent.x) * extent.y) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

  glm::ivec2 size;
  std::vector<Pixel> pixels;
};

}  // namespace engine
