#pragma once

#include "engine/core/curve.h"
#include "engine/render/drawable.h"

namespace engine {

// A ribbon along the way its object has come. It stays in the world when the object changes parent, and breaks off at a
// teleport.
class Trail : public Drawable {
 public:
  float seconds = 0.3f;
  float width = 0.2f;
  float spacing = 0.05f;  // the least distance between its points
  Color color = kWhite;
  Blend blend = Blend::Normal;
  bool emitting = true;
  // From the head (0) to the tail (1).
  Curve widthAlong{{0, 1}, {1, 0}};
  Curve alphaAlong{{0, 1}, {1, 0}};

  void Clear();

  Color GetColor() const override { return color; }
  void SetColor(Color tint) override { color = tint; }
  Bounds LocalBounds() const override;
  void Draw(Painter& painter) const override;
};

}  // namespace engine
