#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/effects/ribbon.h"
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

  void Clear() { points_.clear(); }

  Color GetColor() const override { return color; }
  void SetColor(Color tint) override { color = tint; }
  Bounds LocalBounds() const override;
  Bounds WorldBounds() const override;
  void Draw(Painter& painter) const override;

 private:
  struct Point {
    Vec3 position;
    double time;
  };

  void OnDisabled() override;
  int Priority() const override { return kEffectPriority; }
  void OnLateFrame() override;

  std::vector<Point> points_;  // oldest first; while emitting, the last one travels with the object
  std::uint32_t teleports_ = 0;
};

}  // namespace engine
