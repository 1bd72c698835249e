/*
 * Describes the ball's particle effects as plain values, without playing them. Feedback and Dress
 * attach the first four to particle components, to be set off during play, while Shatter hands
 * Burst straight to PlayParticles.
 */
#include "games/taptower/layout/effects.h"

#include "hub/look/icons.h"
#include "hub/look/palette.h"

namespace TapTower::layout {

using namespace engine;
using Shape = ParticleStyle::Shape;

ParticleStyle Splash() {
  return {.burst = 9,
          .duration = 0,
          .playsOnEnable = false,
          .shape = Shape::FlatCircle,
          .radius = 0.3f,
          .lifetime = {0.25f, 0.45f},
          .speed = {1.5f, 3.2f},
          .size = {0.1f, 0.22f},
          .drag = 4,
          .sizeOverLife = {{0, 1}, {1, 0.2f}}};
}

// No burst or rate is set, since Spectacle emits a few crumbs at each hit.
ParticleStyle Crumbs() {
  return {.art = Art::Load(hub::look::icon::kSparkle),
          .palette = {kWhite, hub::look::kGold.Lighter(0.4f)},
          .playsOnEnable = false,
          .shape = Shape::Cone,
          .radius = 0.4f,
          .halfAngle = 75,
          .lifetime = {0.3f, 0.55f},
          .speed = {3, 7},
          .size = {0.2f, 0.42f},
          .spin = {-200, 200},
          .gravity = {0, -16, 0}};
}

// At 70 a second and at most 0.42 s each, no more than about 29 flames are alive at once. They
// loop, so they go on until stopped.
ParticleStyle Flames() {
  return {.palette = {Color::Hex(0xFF4D2E), Color::Hex(0xFF8A2B), Color::Hex(0xFFD23D)},
          .rate = 70,
          .loops = true,
          .playsOnEnable = false,
          .shape = Shape::Cone,
          .radius = 0.3f,
          .lifetime = {0.2f, 0.42f},
          .speed = {0.5f, 2.5f},
          .size = {0.3f, 0.7f},
          .sizeOverLife = {{0, 1}, {1, 0.1f}}};
}

ParticleStyle Sprinkles() {
  return {.art = Art::Load("taptower/sprinkle"),
          .palette = {hub::look::kCandy.begin(), hub::look::kCandy.end()},
          .burst = 90,
          .duration = 0,
          .playsOnEnable = false,
          .shape = Shape::Cone,
          .radius = 0.5f,
          .halfAngle = 38,
          .lifetime = {1.4f, 2.4f},
          .speed = {5, 15},
          .size = {0.25f, 0.42f},
          .angle = {0, 360},
          .spin = {-400, 400},
          .gravity = {0, -8, 0},
          .drag = 1.6f};
}

// Takes the shell colour so that the spray matches the broken skin. Unlike the others it leaves
// playsOnEnable alone, because it is played at once.
ParticleStyle Burst(Color shell) {
  return {.palette = {shell, kWhite},
          .burst = 30,
          .duration = 0,
          .shape = Shape::Cone,
          .halfAngle = 80,
          .lifetime = {0.4f, 0.8f},
          .speed = {3, 8},
          .size = {0.1f, 0.28f},
          .gravity = {0, -14, 0}};
}

}  // namespace TapTower::layout
