#pragma once

#include "kits/menus/menu_animation.h"

// For layouts: the usual ways in which a menu's elements come and go.
namespace kits {

struct Motion {
  TweenUI::TweenStat in;
  TweenUI::TweenStat out;
};

Motion Fading();
Motion Popping(float delay = 0);
// From that offset, and back to it.
Motion Sliding(engine::Vec2 away, float delay = 0);

// Enters a tween in a menu's animation. It replaces the element's own entrance, if that has one.
TweenUI& Animate(MenuAnimation& animation, TweenUI& tween, const Motion& motion);

}  // namespace kits
