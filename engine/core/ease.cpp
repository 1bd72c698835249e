/*
 * Shapes a progress value from 0 to 1. Eased settles the ends and Linear itself, then splits the
 * enum value into a family and a direction, so that EaseIn needs just the rising form of each
 * curve.
 */
#include "engine/core/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {
namespace {

// Must keep the order of the groups in Ease, since Eased casts an index to it.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Back, Elastic, Bounce };

float EaseIn(Family family, float t) {
  switch (family) {
    case Family::Sine: return glm::sineEaseIn(t);
    case Family::Quad: return glm::quadraticEaseIn(t);
    case Family::Cubic: return glm::cubicEaseIn(t);
    case Family::Quart: return glm::quarticEaseIn(t);
    case Family::Quint: return glm::quinticEaseIn(t);
    case Family::Back: return glm::backEaseIn(t);
    case Family::Elastic: return glm::elasticEaseIn(t);
    case Family::Bounce: return glm::bounceEaseIn(t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float t) {
  // Written as a negation so that not-a-number also gives 0.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;

  // After Linear the eases come in threes; the second and third of each are the first one mirrored.
  const int index = static_cast<int>(ease) - 1;
  // OutCubic is 8, so its index is 7: 7 / 3 gives family 2, Cubic, and 7 % 3 gives 1, the mirrored
  // form.
  const auto family = static_cast<Family>(index / 3);
  switch (index % 3) {
    case 0: return EaseIn(family, t);
    case 1: return 1 - EaseIn(family, 1 - t);
    default: return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
  }
}

}  // namespace engine
