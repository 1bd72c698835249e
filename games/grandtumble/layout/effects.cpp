/*
 * Describes the game's particle effects as plain data for a particle component to run. Nothing is
 * emitted here: each function returns a fresh style, and the fields that it leaves out keep their
 * defaults.
 */
#include "games/grandtumble/layout/effects.h"

#include "hub/look/icons.h"
#include "hub/look/palette.h"

namespace GrandTumble::layout {

using namespace engine;

// All the sparkles leave in one burst, at half of speed or more: a speed of 4 spreads them between
// 2 and 4.
ParticleStyle SparkleRing(Color color, int count, float speed) {
  return {.art = Art::Load(hub::look::icon::kSparkle),
          .palette = {kWhite, color},
          .burst = count,
          .duration = 0,
          .shape = ParticleStyle::Shape::Circle,
          .radius = 0.3f,
          .lifetime = {0.45f, 0.8f},
          .speed = {speed / 2, speed},
          .size = {0.3f, 0.6f},
          .spin = {-140, 140},
          .gravity = {0, 5, 0},
          .drag = 3,
          .sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 0.2f}}};
}

// The size scales the speed as well, so a fire's height grows with its flames: at 0.5 they are
// 0.35 to 0.5 large and move at 0.5 to 0.8.
ParticleStyle Flames(float rate, float size) {
  return {.art = Art::Load("grandtumble/flame"),
          .rate = rate,
          .loops = true,
          .shape = ParticleStyle::Shape::Box,
          .box = {0.4f, 0, 0.4f},
          .lifetime = {0.5f, 0.7f},
          .speed = {size, 1.6f * size},
          .size = {0.7f * size, size},
          .sizeOverLife = {{0, 0.5f}, {0.25f, 1}, {1, 0.25f}}};
}

ParticleStyle Aura() {
  return {.art = Art::Load(hub::look::icon::kStar),
          .palette = {hub::look::kCandy.begin(), hub::look::kCandy.end()},
          .rate = 40,
          .loops = true,
          .radius = 0.55f,
          .lifetime = {0.4f, 0.7f},
          .size = {0.22f, 0.45f},
          .spin = {-200, 200},
          .sizeOverLife = {{0, 1}, {1, 0.2f}}};
}

// Doesn't start when its object is switched on; other code has to set it going.
ParticleStyle Dust() {
  return {.color = kWhite.WithAlpha(0.7f),
          .playsOnEnable = false,
          .shape = ParticleStyle::Shape::FlatCircle,
          .radius = 0.4f,
          .lifetime = {0.25f, 0.45f},
          .speed = {0.4f, 1},
          .size = {0.12f, 0.24f},
          .gravity = {0, 1.5f, 0}};
}

}  // namespace GrandTumble::layout
