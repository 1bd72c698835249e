/*
 * Moves pieces in two ways: Slide sets positions frame by frame, while KnockLoose and Scatter hand
 * a piece over to physics.
 */
#include "games/bladetoss/pieces/motion.h"

#include "engine/frame/time.h"

namespace BladeToss {

using namespace engine;

namespace {
constexpr float kDebrisSeconds = 2;
}

Routine Slide(Handle<Object> object, Vec2 to, float seconds) {
  const Vec2 from = object->Position2D();
  // With zero seconds the loop is skipped and the object stays where it is.
  for (float t = 0; t < seconds;) {
    t += time::Delta();
    object->SetPosition2D(Lerp(from, to, t / seconds));
    co_await NextFrame();
  }
}

Vec2 Radial(Vec2 center, const Component& piece) { return Normalized(piece.Owner().Position2D() - center); }

void KnockLoose(Body2D& piece, Vec2 impulse, Vec2 point, float spin) {
  piece.Owner().SetActive(true);
  piece.Owner().SetParent(nullptr);
  // The body must be dynamic before the impulses, since a static one does not respond to them.
  piece.SetKind(BodyKind::Dynamic);
  piece.AddImpulseAt(impulse, point);
  piece.AddAngularImpulse(spin);
}

void Scatter(Body2D& piece, Vec2 impulse, Vec2 point, float spin) {
  KnockLoose(piece, impulse, point, spin);
  piece.Owner().DestroyAfter(kDebrisSeconds);
}

}  // namespace BladeToss
