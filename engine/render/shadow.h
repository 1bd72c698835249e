#pragma once

#include <optional>

#include "engine/render/drawable.h"

namespace engine {

// A soft shadow lying level under its object. It follows the object's place, heading and scale, and spreads and fades
// as the object rises.
class Shadow : public Drawable {
 public:
  Vec2 size{1};
  float roundness = 1;  // 1 is a disc, 0 a rectangle
  Color color = Color::Hex(0x1E2140, 0.3f);
  // In the world. Without it the shadow lies level with the object, and neither spreads nor fades.
  std::optional<float> groundHeight;
  float fadeHeight = 6;  // gone when the object is this far above the ground

  Color GetColor() const override { return color; }
  void SetColor(Color tint) override { color = tint; }
  Bounds LocalBounds() const override;
  Bounds WorldBounds() const override;
  void Draw(Painter& painter) const override;

 private:
  float HeightAboveGround(const Mat4& pose) const;
  Mat4 OnGround(const Mat4& pose) const;
  float Softness() const;
};

}  // namespace engine
