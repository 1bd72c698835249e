/*
 * Draws the gradient as a 64 by 64 SVG and gives it to the image as its art, which is stretched
 * over the box.
 */
#include "hub/core/menu/ui_gradient.h"

namespace hub {
namespace {

constexpr char kSquare[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <linearGradient id="shade" gradientUnits="userSpaceOnUse" x1="{}" y1="{}" x2="{}" y2="{}">
    <stop offset="0" stop-color="#{:06X}" stop-opacity="{}"/>
    <stop offset="1" stop-color="#{:06X}" stop-opacity="{}"/>
  </linearGradient>
  <rect width="64" height="64" fill="url(#shade)"/>
</svg>)svg";
constexpr float kHalfSide = 32;

}  // namespace

engine::Vec2 UIGradient::Direction(engine::Vec2 size) const {
  engine::Vec2 direction = engine::FromHeading(m_angle);
  // Corrects the angle for the stretching. At 45 degrees on a 200 by 100 box, (0.71, 0.71) becomes
  // (0.35, 0.71), then (0.45, 0.89) at length 1. A box of no width skips this, as it would divide
  // by zero.
  if (!m_ignoreRatio && size.x > 0) direction = engine::Normalized(direction * engine::Vec2(size.y / size.x, 1));
  return {direction.y, direction.x};
}

// Colours, angle and box size are read only here, so a later change shows after the component is
// disabled and enabled again.
void UIGradient::OnEnabled() {
  // In a picture y runs downwards.
  const engine::Vec2 reach = Direction(Get<engine::Box>()->Size()) * engine::Vec2(kHalfSide, -kHalfSide);
  // For an angle of 0, reach is (0, -32): the line runs from (32, 64) at the bottom, in m_color2,
  // to (32, 0) at the top, in m_color1.
  const engine::Vec2 from = kHalfSide - reach;
  const engine::Vec2 to = kHalfSide + reach;
  Get<engine::Image>()->art = engine::Art::FromSvg(
      fmt::format(kSquare, from.x, from.y, to.x, to.y, m_color2.ToHex(), m_color2.a, m_color1.ToHex(), m_color1.a));
}

void UIGradient::OnDisabled() { Get<engine::Image>()->art = {}; }

}  // namespace hub
