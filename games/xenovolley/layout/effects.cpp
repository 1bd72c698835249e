/*
 * Creates the game's particle effects in code. Sparks returns a template to be spawned later,
 * Explosion and Shimmer play at once at a position, and Exhaust attaches a lasting flame to a
 * ship. All but the flame start from Burst and override what differs.
 */
#include "games/xenovolley/layout/effects.h"

#include "games/xenovolley/layout/space.h"
#include "hub/look/icons.h"

namespace XenoVolley::layout {

using namespace engine;

namespace {

constexpr Color kYellow = Color::Hex(0xFFE27A);
constexpr Color kOrange = Color::Hex(0xFF9446);

// Emits everything at once, then shrinks each particle to nothing over the last 70% of its life.
ParticleStyle Burst(int count, Spread size, Spread speed) {
  return {.burst = count,
          .duration = 0,
          .shape = ParticleStyle::Shape::Circle,
          .lifetime = {0.25f, 0.5f},
          .speed = speed,
          .size = size,
          .drag = 4,
          .sizeOverLife = {{0.3f, 1}, {1, 0}}};
}

}  // namespace

Template<Particles> Sparks(Color color) {
  // Captures the colour by value, because the template runs after Sparks has returned.
  return [color](Object& object) -> Particles& {
    object.name = "HitEffect";
    Particles& sparks = object.Add<Particles>(Burst(7, {0.07f, 0.12f}, {4, 9}));
    sparks.palette = {color, kWhite};
    sparks.stretch = 0.04f;
    sparks.order = kEffectOrder;
    return sparks;
  };
}

void Explosion(Vec3 position, float size, Color color) {
  // Everything scales with size: at 2, the pieces measure 0.6 to 1.2 and fly at 1 to 5.2, while
  // the ring below measures 4.4.
  ParticleStyle fire = Burst(12, {0.3f * size, 0.6f * size}, {0.5f * size, 2.6f * size});
  fire.palette = {kYellow, kOrange, kWhite, color};
  PlayParticles(fire, position, kEffectOrder);

  // A single still particle: the ring spreads by growing from a fifth of its size to all of it,
  // fading after 30% of its life.
  ParticleStyle wave = Burst(1, {2.2f * size}, {0});
  wave.art = Art::Load("xenovolley/shockwave");
  wave.color = color;
  wave.lifetime = {0.35f};
  wave.sizeOverLife = {{0, 0.2f}, {1, 1, Ease::OutCubic}};
  wave.alphaOverLife = {{0.3f, 1}, {1, 0}};
  PlayParticles(wave, position, kEffectOrder);
}

void Exhaust(Object& ship, float size) {
  const ParticleStyle flame{.palette = {Color::Hex(0x7FE7FF), Color::Hex(0x8CFFB0), kWhite},
                            .rate = 70,
                            .loops = true,
                            .prewarm = true,
                            .shape = ParticleStyle::Shape::Fan,
                            .radius = 0.04f * size,
                            .direction = -kUp,
                            .halfAngle = 7,
                            .lifetime = {0.14f, 0.26f},
                            .speed = {2 * size, 3 * size},
                            .size = {0.14f * size, 0.2f * size},
                            .sizeOverLife = {{0, 1}, {1, 0}}};
  // A child of the ship, so it moves and goes with it. The offset scales too, which keeps the
  // flame at the tail for any size.
  ship.NewChild("Exhaust", {0, -0.38f * size, 0}).Add<Particles>(flame).order = kShotOrder;
}

void Shimmer(Vec3 position) {
  ParticleStyle stars = Burst(14, {0.3f, 0.6f}, {3, 7});
  // Replaces only the art and colours, so the stars shrink away as the other bursts do.
  stars.art = Art::Load(hub::look::icon::kSparkle);
  stars.palette = {kWhite, Color::Hex(0x8CFFB0)};
  PlayParticles(stars, position, kEffectOrder);
}

}  // namespace XenoVolley::layout
