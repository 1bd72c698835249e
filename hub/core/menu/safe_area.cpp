/*
 * Turns the screen's safe rectangle into anchors once, on waking.
 */
#include "hub/core/menu/safe_area.h"

#include "engine/render/screen.h"

namespace hub {

void SafeArea::OnWake() {
  const engine::Rect safe = engine::screen::SafeArea();
  for (const auto& box : SafeRects) {
    // Anchors are fractions of the screen: a safe area starting at y = 120 on a height of 2400
    // gives 0.05.
    box->anchorMin = safe.min / engine::screen::Size();
    box->anchorMax = safe.max / engine::screen::Size();
  }
}

}  // namespace hub
