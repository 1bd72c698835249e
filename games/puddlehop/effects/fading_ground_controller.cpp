/*
 * Plays one fade of a pooled ghost, widening and flattening it as its colour turns transparent.
 * Switching it off at the end makes it free for reuse.
 */
#include "games/puddlehop/effects/fading_ground_controller.h"

namespace PuddleHop {

using namespace engine;

void FadingGroundController::FadingGround(Color color, float scaleFactor, float fadingTime) {
  if (!render) render = Get<Model>();
  // A reused ghost is still flat and transparent from its last fade, so both are reset before the
  // routine starts.
  render->SetColor(color);
  Owner().SetLocalScale(1);
  StartRoutine(Fading(color, scaleFactor, fadingTime));
}

Routine FadingGroundController::Fading(Color color, float scaleFactor, float fadingTime) {
  const Vec3 endScale{scaleFactor, 0, scaleFactor};
  for (float t = 0; t < fadingTime;) {
    t += time::Delta();
    Owner().SetLocalScale(Lerp(Vec3(1), endScale, t / fadingTime));
    render->SetColor(Lerp(color, color.WithAlpha(0), t / fadingTime));
    co_await NextFrame();
  }
  Owner().SetParent(nullptr);
  Owner().SetActive(false);
}

}  // namespace PuddleHop
