/*
 * Turns the finger's sideways movement into a scroll power that the shop handler reads to move the
 * row. Each frame first weakens the old power, then replaces it if a drag is under way.
 */
#include "games/skidlane/shop/scroll_handler.h"

#include <cmath>

#include "engine/input/input.h"

namespace SkidLane {

using namespace engine;

namespace {

constexpr float kLossPerFrame = 3;
constexpr int kLeastPower = 5;

}  // namespace

void ScrollHandler::OnFrame() {
  Coast();
  if (!input::Held()) {
    isScrolling = false;
    return;
  }
  newMousePosition = input::Position().x;
  // Skipped on the first frame of a touch, when the previous position still belongs to an earlier
  // one and would give a false jump.
  if (isScrolling) positionVariation = scrollPower = (newMousePosition - previousMousePosition) * scrollSensibility;
  previousMousePosition = newMousePosition;
  isScrolling = true;
}

// Takes a fixed loss off the size and keeps the sign. A power of -11 goes to -8, then -5, and then
// to 0, because the 2 that would be left is below the least power.
void ScrollHandler::Coast() {
  const float left = std::abs(scrollPower) - kLossPerFrame;
  scrollPower = RoundToInt(left) < kLeastPower ? 0 : std::copysign(left, scrollPower);
}

}  // namespace SkidLane
