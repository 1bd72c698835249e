/*
 * Eases values over frames and plays sounds on idle speakers. Glide clamps its timer before each
 * report, so the last value is exactly 1.
 */
#include "games/ricochetcourt/motion.h"
#include "engine/frame/time.h"

namespace RicochetCourt {

using namespace engine;

Routine Glide(float rate, std::function<void(float)> apply) {
  for (float t = 0; t < 1;) {
    t = Clamp01(t + rate * time::Delta());
    apply(t * t * (3 - 2 * t));
    co_await NextFrame();
  }
}

Routine Resize(Handle<Object> object, Vec3 smallest, int dir) {
  // The object's scale is read once, at the start, so it must still be full size then.
  const Vec3 from = dir > 0 ? smallest : object->LocalScale();
  const Vec3 to = dir > 0 ? object->LocalScale() : smallest;
  Routine scaling = Glide(1, [=](float s) { object->SetLocalScale(Lerp(from, to, s)); });
  co_await scaling;
}

void PlayIfIdle(Speaker& speaker, const Sound& clip) {
  if (speaker.IsPlaying()) return;
  speaker.sound = clip;
  speaker.Play();
}

}  // namespace RicochetCourt
