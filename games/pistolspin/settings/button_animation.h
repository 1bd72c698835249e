#pragma once

#include "engine/animation/animator.h"

namespace PistolSpin {

// Keeps a button small while it is pressed.
class ButtonAnimation : public engine::Component {
 public:
  engine::Handle<engine::Animator> animation;

  void Shrink() { animation->Play("ButtonShrink"); }
  void Grow() { animation->Play("ButtonGrow"); }
};

}  // namespace PistolSpin
