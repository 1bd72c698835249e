#pragma once

#include "engine/render/drawable.h"

namespace engine {

// A flat picture or rounded shape in its object's x-y plane, seen from both sides.
class Sprite : public Drawable, public Paint {
 public:
  Sprite() = default;
  Sprite(Paint paint, Vec2 spriteSize) : Paint(std::move(paint)), size(spriteSize) {}

  Vec2 size{1};      // in the object's units
  Vec2 pivot{0.5f};  // the point that lies on the object: (0, 0) is bottom left, (1, 1) top right
  bool facesCamera = false;

  Color GetColor() const override { return color; }
  void SetColor(Color tint) override { color = tint; }
  Bounds LocalBounds() const override;
  Bounds WorldBounds() const override;
  void Draw(Painter& painter) const override;

 private:
  Rect Area() const { return {-pivot * size, (1.f - pivot) * size}; }
};

}  // namespace engine
