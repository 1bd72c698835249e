#pragma once

#include "engine/ui/graphic.h"

namespace hub {

// Shades the plain image on its object with a gradient at any angle, which the image's own colour tints.
class UIGradient : public engine::Component {
 public:
  engine::Color m_color1;  // At the top for an angle of 0, on the right for 90.
  engine::Color m_color2;
  float m_angle = 0;
  bool m_ignoreRatio = true;

  // The way from the second colour to the first, across a rectangle of that size squeezed into a square.
  engine::Vec2 Direction(engine::Vec2 size) const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace hub
