/*
 * Effects that animate a screen element, either inside a routine or frame by frame. Dilatation
 * only raises flags in startEffect; OnFrame then moves the scale past its final size and back
 * while isExecuting holds.
 */
#include "games/skidlane/screens/gui_effects.h"

#include "engine/frame/time.h"
#include "engine/ui/graphic.h"

namespace SkidLane {

using namespace engine;

Routine GUIEffect::startEffect() {
  co_await Seconds(secondsToWaitToStart);
  co_await effect();
}

Routine GUIEffect::effect() { co_await NextFrame(); }

void GUIEffect::OnFrame() {
  if (isExecuting) EffectUpdate();
}

Routine Dilatation::startEffect() {
  reachedMaxDilatation = false;
  isFinished = false;
  isExecuting = true;
  co_await NextFrame();
}

void Dilatation::EffectUpdate() {
  // With a final size of 1 and an offset of 0.2, the scale grows to 1.2 and then returns to 1.
  const Vec2 target = Vec2(finalSize) + (reachedMaxDilatation ? 0 : maxDilatationOffset);
  const Vec2 size = MoveTowards(Vec2(Owner().LocalScale()), target, enlargmentVelocity * time::Delta());
  Owner().SetLocalScale(Vec3(size, 0));
  // Exact comparison works because MoveTowards stops on the target and does not overshoot.
  if (size.x != target.x) return;
  if (reachedMaxDilatation) {
    OnBackAtSize();
  } else {
    reachedMaxDilatation = true;
  }
}

Routine Enlarge::startEffect() {
  // This is no coroutine itself, so the scale drops to 0 at the call, before the routine is
  // awaited.
  Owner().SetLocalScale(0);
  return Dilatation::startEffect();
}

void Enlarge::OnBackAtSize() {
  isExecuting = false;
  isFinished = true;
}

Routine FadeText::Blink() {
  const Handle<Text> text = Get<Text>();
  // Has no end of its own; it begins by fading out and then alternates.
  for (bool fadesIn = false;; fadesIn = !fadesIn) {
    for (float t = 0; t <= 1;) {
      t += time::Delta() / effectTime;
      co_await FrameEnd();
      text->color = kWhite.WithAlpha(fadesIn ? Clamp01(t) : 1 - Clamp01(t));
    }
  }
}

}  // namespace SkidLane
