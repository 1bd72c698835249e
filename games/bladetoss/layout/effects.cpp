/*
 * Describes the game's particle bursts as styles and hangs them on objects for others to play. The
 * four template functions go through AddBurst, which keeps a burst from playing by itself, while
 * PlaySparks needs no object and plays its style at a point at once. The wood chips and the boss's
 * blast start from one style, the coin glitter and the unlock stars from another, so a change to
 * either base shows in both of its bursts.
 */
#include "games/bladetoss/layout/effects.h"

#include "games/bladetoss/layout/style.h"
#include "hub/look/icons.h"
#include "hub/look/palette.h"

namespace BladeToss {

using namespace engine;
using namespace hub::look;

namespace {

using Shape = ParticleStyle::Shape;

// The style comes by value, so the changes made here stay with this one burst.
Particles& AddBurst(Object& object, ParticleStyle style) {
  style.playsOnEnable = false;
  Particles& particles = object.Add<Particles>(std::move(style));
  particles.order = kEffectDepth;
  return particles;
}

// The slower and shorter ends follow from the arguments: (6, 6, 0.5f) gives speeds of 2 to 6 and
// lifetimes of 0.25 to 0.5.
ParticleStyle Twinkles(int count, float topSpeed, float seconds) {
  return {
      .art = Art::Load(icon::kSparkle),
      .palette = {kGold, kCream, kWhite},
      .burst = count,
      .shape = Shape::Circle,
      .radius = 0.3f,
      .lifetime = {seconds / 2, seconds},
      .speed = {topSpeed / 3, topSpeed},
      .size = {0.3f, 0.65f},
      .spin = {-180, 180},
      .drag = 3,
      .sizeOverLife = {{0, 1}, {1, 0.2f}},
  };
}

ParticleStyle Chips() {
  return {
      .art = GameArt("chip"),
      .palette = {kCream, Color::Hex(0xF0BC78), Color::Hex(0xC98A48)},
      .burst = 14,
      .shape = Shape::Fan,
      .halfAngle = 85,
      .lifetime = {0.4f, 0.7f},
      .speed = {3, 9},
      .size = {0.18f, 0.42f},
      .angle = {0, 360},
      .spin = {-600, 600},
      .gravity = {0, -16, 0},
  };
}

}  // namespace

Particles& WoodChips(Object& object) { return AddBurst(object, Chips()); }

Particles& CoinGlitter(Object& object) { return AddBurst(object, Twinkles(6, 6, 0.5f)); }

Particles& UnlockStars(Object& object) { return AddBurst(object, Twinkles(44, 15, 1.2f)); }

Particles& BossBlast(Object& object) {
  ParticleStyle blast = Chips();
  // Whatever is not set from here on, such as the art and the spin, stays as Chips has it.
  blast.palette.assign(kCandy.begin(), kCandy.end());
  blast.burst = 110;
  blast.shape = Shape::Circle;
  blast.radius = 2.2f;
  blast.lifetime = {1, 1.7f};
  blast.speed = {2, 14};
  blast.size = {0.3f, 1};
  blast.gravity.y = -9;
  blast.drag = 1.2f;
  return AddBurst(object, std::move(blast));
}

void PlaySparks(Vec2 point) {
  const ParticleStyle sparks{
      .palette = {kWhite, kGold, kTangerine},
      .burst = 26,
      .shape = Shape::Circle,
      .radius = 0.1f,
      .lifetime = {0.25f, 0.55f},
      .speed = {6, 16},
      .size = {0.07f, 0.13f},
      .gravity = {0, -12, 0},
      .drag = 3,
      .stretch = 0.05f,
  };
  PlayParticles(sparks, {point, 0}, kEffectDepth);
}

}  // namespace BladeToss
