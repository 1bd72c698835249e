/*
 * Turns a curve chosen as a value into a call to that curve's function, passing t on unclamped.
 */
#include "kits/motion/easy_type.h"

namespace kits {

// For a t of 0.5, EaseInQuad gives 0.25 and EaseOutQuad 0.75; for 1.5, Liner gives 1.5.
float EasyType::MatchedLerpType(LerpType lerpType, float t) {
  switch (lerpType) {
    case LerpType::Liner: return Liner(t);
    case LerpType::EaseInQuad: return EaseInQuad(t);
    case LerpType::EaseOutQuad: return EaseOutQuad(t);
    case LerpType::EaseInOutQuad: return EaseInOutQuad(t);
    case LerpType::EaseInCubic: return EaseInCubic(t);
    case LerpType::EaseOutCubic: return EaseOutCubic(t);
    case LerpType::EaseInOutCubic: return EaseInOutCubic(t);
    case LerpType::EaseInQuart: return EaseInQuart(t);
    case LerpType::EaseOutQuart: return EaseOutQuart(t);
    case LerpType::EaseInOutQuart: return EaseInOutQuart(t);
    case LerpType::EaseInQuint: return EaseInQuint(t);
    case LerpType::EaseOutQuint: return EaseOutQuint(t);
    case LerpType::EaseInOutQuint: return EaseInOutQuint(t);
  }
  // The switch has no default label, so compilers can warn when a new LerpType lacks its case.
  return t;
}

}  // namespace kits
