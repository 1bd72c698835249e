#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/art.h"

namespace engine {

enum class Blend { Normal, Add };

// Which part of a picture shows when it is partly filled. Clockwise starts at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

// Widths at the four edges.
struct Insets {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

// How a rectangle is painted, in a sprite or an image: with art or, without any, as a plain rounded shape. Lengths are
// in the rectangle's units.
struct Paint {
  Art art;
  Color color = kWhite;              // tints the art
  std::optional<Color> bottomColor;  // makes a vertical gradient from `color`, whose alpha scales it too
  Blend blend = Blend::Normal;

  float cornerRadius = 0;  // half the shorter side or more makes a pill or a disc
  float lip = 0;           // a darker band along the bottom, within the rectangle
  float stroke = 0;        // above 0, only an outline this wide is painted
  float softness = 0;      // blurs the edge over this width, half of it outside, for glows and shadows

  Insets slice;          // the art's borders that do not stretch, in the art's units
  float sliceScale = 1;  // the length of one such unit
  bool keepAspect = false;
  bool flipX = false;
  bool flipY = false;
  Vec2 repeat{1};  // how often the art is tiled
  Vec2 scroll{0};  // shifts the tiling, in whole pictures

  float fill = 1;  // clamped to 0 to 1
  FillFrom fillFrom = FillFrom::Left;
};

// Anything with a colour that tweens and clips can change.
class Tintable {
 public:
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
  void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

 protected:
  ~Tintable() = default;
};

}  // namespace engine
