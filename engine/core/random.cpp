/*
 * Produces repeatable draws by stepping a 64-bit counter and scrambling it. The public draws
 * reduce to Next, so adding or removing one shifts those that follow.
 */
#include "engine/core/random.h"

namespace engine {

std::uint64_t Dice::Scramble(std::uint64_t bits) {
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

// The step is odd, so the state takes every 64-bit value before repeating.
std::uint32_t Dice::Next() { return Scramble(state_ += 0x9E3779B97F4A7C15) >> 32; }

int Dice::Int(int min, int max) {
  const std::int64_t span = std::int64_t{max} - min;
  // Scales the draw to 0 up to span - 1: half the 32-bit range with span 6 gives 3. Reversed
  // bounds count down, so Int(5, 2) gives 5, 4 or 3.
  const auto step = static_cast<std::int64_t>(std::uint64_t{Next()} * static_cast<std::uint64_t>(std::abs(span)) >> 32);
  return static_cast<int>(span < 0 ? min - step : min + step);
}

float Dice::Float(float min, float max) {
  // A float holds 24-bit integers exactly, so both ends can be reached.
  constexpr std::uint32_t kSteps = (1 << 24) - 1;
  return Lerp(min, max, static_cast<float>(Next() >> 8) / kSteps);
}

Vec2 Dice::InCircle() {
  while (true) {
    // Points outside the circle are redrawn, which keeps the spread even. Braces fix the order of
    // the draws.
    const Vec2 point{Float(-1, 1), Float(-1, 1)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

Vec3 Dice::InSphere() {
  while (true) {
    const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

Dice& Random() {
  static Dice dice;
  return dice;
}

}  // namespace engine
