/*
 * Dresses bare objects as the things that appear on the board: rings, the beam along a cleared
 * line and two bursts of sparks. The ring and the beam carry an animator that stays off until it
 * is enabled, and both clips last kVanishSeconds, so they end together if started together. The
 * bursts share one particle style and differ in what they change on it.
 */
#include "games/halorun/layout/templates.h"

#include "engine/animation/animator.h"
#include "engine/effects/particles.h"
#include "engine/render/sprite.h"
#include "games/halorun/layout/tuning.h"
#include "hub/look/icons.h"
#include "hub/look/palette.h"

namespace HaloRun::layout {

using namespace engine;

namespace {

constexpr Vec2 kRingArtSize{1.9f};
constexpr int kEffectOrder = 1;
constexpr float kEnd = tuning::kVanishSeconds;

// An animator that waits to be switched on.
void PlayWhenEnabled(Object& object, Clip clip) {
  Animator& animator = object.Add<Animator>();
  // As the default state the clip needs no call by name once the animator is enabled. The name has
  // to be read before the clip is moved.
  animator.defaultState = clip.Name();
  animator.Add(std::move(clip));
  animator.SetEnabled(false);
}

// Returned by value, so a burst can change its copy freely. A spark starts shrinking at 0.4 of its
// life: one that lives 0.5 seconds shrinks from 0.2 on.
ParticleStyle Sparks(int count) {
  return {.art = Art::Load(hub::look::icon::kSparkle),
          .burst = count,
          .shape = ParticleStyle::Shape::Circle,
          .radius = 0.45f,
          .lifetime = {0.5f, 0.9f},
          .speed = {1.2f, 3.8f},
          .size = {0.14f, 0.38f},
          .spin = {-200, 200},
          .drag = 2.5f,
          .sizeOverLife = {{0.4f, 1}, {1, 0}}};
}

}  // namespace

// The type's value is the index into the sizes, so it must lie between 0 and 2. Value 1 gives
// "halorun/ring_normal" and, for the light on it, "halorun/ring_normal_shine".
Template<RingController> RingTemplate(RingType type) {
  constexpr std::array kSizes{"big", "normal", "small"};
  const std::string art = fmt::format("halorun/ring_{}", kSizes[static_cast<int>(type)]);

  // Both pictures are loaded once here and kept in the lambda, so spawning a ring does not load
  // them again.
  return [type, tube = Art::Load(art), shine = Art::Load(art + "_shine")](Object& object) -> RingController& {
    object.name = "Ring";
    Sprite& body = object.Add<Sprite>(Paint{.art = tube}, kRingArtSize);
    Sprite& light = object.Add<Sprite>(Paint{.art = shine}, kRingArtSize);
    // Shared by both sprites so that the shine never outlasts the tube. At 0.4 seconds in all, the
    // fade runs from 0.2 to 0.4, while the ring swells to 1.2 by 0.13 and then shrinks to nothing.
    const Curve fade{{kEnd / 2, 1}, {kEnd, 0}};
    PlayWhenEnabled(object, Clip("Vanish")
                                .Scale(object, {{0, 1}, {kEnd / 3, 1.2f, Ease::OutQuad}, {kEnd, 0, Ease::InQuad}})
                                .Alpha(body, fade)
                                .Alpha(light, fade));
    RingController& ring = object.Add<RingController>();
    ring.ringType = type;
    return ring;
  };
}

void Beam(Object& object) {
  constexpr float kLength = 6.4f;
  object.name = "Line";
  const Art art = Art::Load("halorun/beam");
  Sprite& glow = object.Add<Sprite>(Paint{.art = art}, Vec2(0.8f, kLength));
  Sprite& core = object.Add<Sprite>(Paint{.art = art, .blend = Blend::Add}, Vec2(0.22f, kLength));
  glow.order = core.order = kEffectOrder;
  // The beam first shoots out along its length, from a tenth to full by a third of the time, and
  // then thins to zero width while growing slightly longer.
  PlayWhenEnabled(object, Clip("Flash").Stretch(object, {{0, {1, 0.1f, 1}},
                                                         {kEnd / 3, {1.2f, 1, 1}, Ease::OutCubic},
                                                         {kEnd, {0, 1.1f, 1}, Ease::InQuad}}));
}

void RingBurst(Object& object) {
  object.name = "RingExplode";
  object.Add<Particles>(Sparks(14)).order = kEffectOrder;
}

void ComboBurst(Object& object) {
  object.name = "ComboExplode";
  // More sparks than RingBurst, 26 against 14, from a tighter circle, 0.2 against 0.45, and in
  // several colours.
  Particles& sparks = object.Add<Particles>(Sparks(26));
  sparks.palette.assign(hub::look::kCandy.begin(), hub::look::kCandy.end());
  sparks.radius = 0.2f;
  sparks.order = kEffectOrder;
}

}  // namespace HaloRun::layout
