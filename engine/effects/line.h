#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace engine {

// A stroke through points of the world, with round joins and ends, facing the camera. Points may repeat.
class Line : public Drawable {
 public:
  std::vector<Vec3> points;
  float width = 0.1f;
  Color color = kWhite;
  Blend blend = Blend::Normal;

  Color GetColor() const override { return color; }
  void SetColor(Color tint) override { color = tint; }
  Bounds LocalBounds() const override;
  Bounds WorldBounds() const override;
  void Draw(Painter& painter) const override;
};

}  // namespace engine
