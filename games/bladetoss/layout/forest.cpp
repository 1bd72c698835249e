/*
 * Sets up the camera with its dusk sky and fills the view with stars, the forest, two pines and
 * fireflies. Each is an object of its own, and what covers what is decided by the Depth it gets,
 * not by its z. Nothing is handed back, so the scene that calls NewForest has nothing to keep or
 * link.
 */
#include "games/bladetoss/layout/forest.h"

#include "engine/effects/particles.h"
#include "engine/render/camera.h"
#include "games/bladetoss/layout/style.h"
#include "games/bladetoss/layout/tuning.h"

namespace BladeToss {

using namespace engine;

namespace {

constexpr Vec3 kCameraPosition{0, 0, -10};
constexpr float kTallestHalfHeight = 12;
constexpr float kPineAside = 4.2f;  // the trunks stand on the view's edges

Sprite& Scenery(std::string name, Vec2 position, Depth depth) {
  const Art art = GameArt(name);
  return AddSprite(NewObject(std::move(name), {position, 0}), art, depth);
}

ParticleStyle Drifting(Vec2 area) {
  return {
      .loops = true,
      .prewarm = true,
      .shape = ParticleStyle::Shape::Box,
      .box = {area, 0},
      .lifetime = {3, 6},
      .alphaOverLife = {{0, 0}, {0.3f, 1}, {0.7f, 1}, {1, 0}},
  };
}

void Stars() {
  ParticleStyle stars = Drifting({10.8f, 8});
  stars.color = kCream.WithAlpha(0.8f);
  stars.rate = 9;
  stars.speed = {0};
  stars.size = {0.04f, 0.1f};
  NewObject("Stars", {0, 7.5f, 0}).Add<Particles>(stars).order = kSkyDepth;
}

void Fireflies() {
  ParticleStyle fireflies = Drifting({10.8f, 7});
  fireflies.art = GameArt("firefly");
  fireflies.rate = 4;
  fireflies.speed = {0.1f, 0.4f};
  fireflies.size = {0.25f, 0.5f};
  NewObject("Fireflies", {0, -6.5f, 0}).Add<Particles>(fireflies).order = kFireflyDepth;
}

}  // namespace

void NewForest() {
  Camera& camera = NewObject("Camera", kCameraPosition).Add<Camera>();
  camera.halfHeight = tuning::kCameraHalfHeight;
  camera.keepsWidth = true;
  camera.sky = Sky{.top = Color::Hex(0x1A1444), .bottom = Color::Hex(0xFFB25C), .middle = Color::Hex(0x86406F)};

  Stars();
  // With the pivot on its lower edge the picture stands on y = -12, whatever its height.
  Scenery("forest", {0, -kTallestHalfHeight}, kForestDepth).pivot.y = 0;
  for (const float side : {-1.f, 1.f}) {
    Sprite& pine = Scenery("tall_pine", {side * kPineAside, 0}, kForestDepth);
    // One picture serves both sides: the pine at x = 4.2 is the mirrored one.
    pine.flipX = side > 0;
  }
  Fireflies();
}

}  // namespace BladeToss
