/*
 * Builds matching pairs of show and hide tweens, and hands such a pair to an element while
 * entering it in its menu's animation.
 */
#include "kits/menus/menu_motions.h"

#include "hub/look/entrance.h"

namespace kits {

using namespace engine;

namespace {
constexpr float kInSeconds = 0.24f;
constexpr float kOutSeconds = 0.15f;
}  // namespace

Motion Fading() {
  return {{AnimationTypes::Fade, Vec3(0), Vec3(1), Ease::OutQuad, kInSeconds},
          {AnimationTypes::Fade, Vec3(1), Vec3(0), Ease::OutQuad, kOutSeconds}};
}

Motion Popping(float delay) {
  // The delay applies to the way in only, so elements can arrive one after another yet leave
  // together.
  return {{AnimationTypes::Scale, Vec3(0), Vec3(1), Ease::OutBack, kInSeconds, delay},
          {AnimationTypes::Scale, Vec3(1), Vec3(0), Ease::InQuad, kOutSeconds}};
}

Motion Sliding(Vec2 away, float delay) {
  // Offsets count from the element's own place: an away of (300, 0) starts it 300 along x and
  // brings it to 0.
  return {{AnimationTypes::Move, Vec3(away, 0), Vec3(0), Ease::OutCubic, kInSeconds, delay},
          {AnimationTypes::Move, Vec3(0), Vec3(away, 0), Ease::InQuad, kOutSeconds}};
}

TweenUI& Animate(MenuAnimation& animation, TweenUI& tween, const Motion& motion) {
  if (const auto entrance = tween.Get<hub::look::Entrance>()) entrance->SetEnabled(false);
  tween._onEnable = motion.in;
  tween._onDisable = motion.out;
  // Each call adds an entry, so animating the same tween twice lists it twice.
  animation._objectToAnimate.emplace_back(tween);
  return tween;
}

}  // namespace kits
