/*
 * Sets up the camera and a background in several depths: two layers of tiled stars, drifting
 * planets and clouds, and fast streaks in front. Space works out the view from the shape of the
 * screen, fixing its width and its top edge, so a taller screen shows more at the bottom. The
 * rectangle it returns is what the scenes use to place their objects. Draw orders rise from the
 * stars at -10 to the streaks at -8, all of them below the shots at -1.
 */
#include "games/xenovolley/layout/space.h"

#include "engine/effects/particles.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "games/xenovolley/layout/tuning.h"
#include "games/xenovolley/scenery.h"

namespace XenoVolley::layout {

using namespace engine;

namespace {

constexpr Sky kDeep{Color::Hex(0x080B22), Color::Hex(0x2A1758), Color::Hex(0x101A45)};
constexpr float kStarTile = 5.5f;
constexpr float kBrightStarTile = 7;
constexpr Vec2 kStarTiles{2, 5};
// The drifting things repeat this far apart, so that the jump back cannot be seen.
constexpr float kDriftPeriod = 40;
constexpr float kDriftStart = 12;

// Two tiled layers of stars, the nearer one brighter and faster.
void Stars(Vec2 center) {
  const struct {
    const char* name;
    const char* art;
    float tile, speed;
  } layers[] = {{"FarStars", "stars", kStarTile, 0.06f}, {"BrightStars", "bright_stars", kBrightStarTile, 0.1f}};
  for (const auto& layer : layers) {
    Object& stars = NewObject(layer.name, {center, 0});
    // Repeat count and sprite size use the same kStarTiles, which keeps the tiles square. Two by
    // five tiles of 5.5 cover 11 by 27.5 units, wider than the view of 9.6.
    const Paint paint{.art = Art::Load(fmt::format("xenovolley/{}", layer.art)), .repeat = kStarTiles};
    stars.Add<Sprite>(paint, kStarTiles * layer.tile).order = kStarOrder;
    stars.Add<MaterialScroller>().scrollSpeed = {0, layer.speed};
  }
}

void Planets() {
  const struct {
    const char* art;
    Vec2 position, size;
  } things[] = {{"nebula", {-2.6f, -3}, {9, 9}},
                {"galaxy", {2.4f, 2}, {4.4f, 4.4f}},
                {"nebula_teal", {3, -12}, {9, 8}},
                {"ringed_planet", {3, -8}, {5.2f, 3.2f}},
                {"moon", {-3.2f, -16.5f}, {1.7f, 1.7f}},
                {"nebula", {2.8f, 11}, {8, 8}},
                {"nebula_teal", {-3, 15}, {8, 7}},
                {"galaxy", {-2.8f, -9}, {3, 3}},
                {"ocean_planet", {-3.4f, 5}, {3.6f, 3.6f}},
                {"moon", {3.3f, 17}, {1.1f, 1.1f}}};
  // All the things hang on one parent, so moving that single object moves the whole sky.
  Object& drift = NewObject("Planets", {0, kDriftStart, 0});
  SpriteScroller& scroller = drift.Add<SpriteScroller>();
  scroller.scrollSpeed = 0.6f;
  // Three copies, 40 apart, fill the space above and below the middle one. When the parent jumps
  // by one period, a copy stands exactly where its neighbour was.
  for (const float rise : {-kDriftPeriod, 0.f, kDriftPeriod}) {
    for (const auto& thing : things) {
      const Paint paint{.art = Art::Load(fmt::format("xenovolley/{}", thing.art))};
      drift.NewChild(thing.art, {thing.position + Vec2(0, rise), 0}).Add<Sprite>(paint, thing.size).order =
          kStarOrder + 1;
    }
  }
}

// The streaks start along a line as wide as the view and one unit above it. Even the slowest falls
// 25 units in its 5 seconds, and at 9 a second about 45 are alive at once. Prewarming fills the
// view from the first frame.
void NearStars() {
  const ParticleStyle streaks{.color = Color::Hex(0xBFD4FF, 0.4f),
                              .rate = 9,
                              .loops = true,
                              .prewarm = true,
                              .shape = ParticleStyle::Shape::Box,
                              .box = {2 * tuning::kHalfWidth, 0, 0},
                              .direction = -kUp,
                              .lifetime = {5},
                              .speed = {5, 9},
                              .size = {0.03f, 0.06f},
                              .stretch = 0.05f,
                              .alphaOverLife = {{0, 1}}};
  NewObject("NearStars", {0, tuning::kViewTop + 1, 0}).Add<Particles>(streaks).order = kStarOrder + 2;
}

}  // namespace

Rect Space() {
  // Scaling by half the width in units makes this half the view already. On a screen twice as high
  // as wide it is 4.8 by 9.6.
  const Vec2 half = screen::Size() * (tuning::kHalfWidth / screen::kWidth);
  // Hangs the view from its fixed top: with a half height of 9.6 the centre is at -0.4 and the
  // bottom at -10.
  const Vec2 center{0, tuning::kViewTop - half.y};
  Object& view = NewObject("Camera", {center, -10});
  Camera& camera = view.Add<Camera>();
  // Taken from the least height, while keepsWidth holds the width of 9.6 units on taller screens.
  camera.halfHeight = tuning::kHalfWidth * screen::kLeastHeight / screen::kWidth;
  camera.keepsWidth = true;
  camera.sky = kDeep;
  view.Add<CameraShake>();

  Stars(center);
  Planets();
  NearStars();
  return Rect::Around(center, half * 2.f);
}

}  // namespace XenoVolley::layout
