/*
 * Hangs the scenery on the camera as child objects, and hands back a separate screen image for the
 * haze. The camera has no perspective, so depth alone would neither shrink a piece nor slow it.
 * Each piece therefore carries its own size and sink, and Parallax turns the camera's climb into a
 * downward shift every frame. The stars get no Parallax and keep their place in the view. Depths
 * must stay short of the camera's far plane at 120.
 */
#include "games/slabtower/layout/backdrop.h"

#include "engine/effects/particles.h"
#include "engine/frame/time.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "games/slabtower/layout/meshes.h"
#include "games/slabtower/layout/tuning.h"
#include "hub/look/icons.h"

namespace SlabTower::layout {

using namespace engine;

namespace {

// Places are relative to the camera: right, up and away.
struct Scenery {
  Vec3 place{0};
  float size = 1;
  float sink = 0;  // for each unit that the camera climbs
};

constexpr Vec3 kStarsPlace{0, 8, 110};
constexpr Vec3 kStarsSpread{17, 20, 0};
constexpr Scenery kMoon{{-5.9f, 5.5f, 105}, 4.4f, 0.01f};

// The towers at 74 and 72 are larger and sink faster than the two at 86, which is what makes them
// look nearer.
constexpr std::array kFarTowers = {
    Scenery{{-4.4f, -4.4f, 86}, 0.26f, 0.05f},
    Scenery{{4.7f, -2.8f, 86}, 0.28f, 0.05f},
    Scenery{{-6.6f, -2, 74}, 0.38f, 0.09f},
    Scenery{{6.9f, -4.4f, 72}, 0.38f, 0.09f},
};

constexpr Color kMoonlight = Color::Hex(0x1C1A26);

struct CloudPlan {
  Scenery scenery;
  float wind = 0;
  float alpha = 1;
};

constexpr std::array kClouds = {
    CloudPlan{{{5.4f, 4.2f, 95}, 5, 0.16f}, 0.1f, 0.2f},     CloudPlan{{{-6.6f, 2.8f, 95}, 4.2f, 0.14f}, 0.07f, 0.22f},
    CloudPlan{{{-2, 19.5f, 95}, 5.6f, 0.18f}, 0.12f, 0.14f}, CloudPlan{{{-5.8f, -6.6f, 40}, 7.5f, 0.34f}, 0.16f, 0.42f},
    CloudPlan{{{6, -9.2f, 40}, 8.5f, 0.38f}, 0.2f, 0.45f},
};

// A cloud that leaves this area, well outside the view, comes back on the other side.
constexpr Vec2 kCloudRange{13, 21};

// Below 0, where the menu canvases start, so the haze stays behind them.
constexpr int kMistOrder = -1;
constexpr float kMistShare = 0.42f;

// Moves a piece of scenery against the camera that carries it.
class Parallax : public Component {
 public:
  explicit Parallax(const Scenery& scenery) : scenery_(scenery) {}

  float wind = 0;
  bool wraps = false;

 private:
  // Measures the climb from the camera's starting height instead of adding up steps, so no error
  // builds up. At a camera height of 102 the climb is 100, and a sink of 0.16 lowers the piece by
  // 16. Only the wind's drift is stored.
  void OnLateFrame() override {
    scenery_.place.x += wind * time::Delta();
    const float climb = Owner().Parent()->Position().y - tuning::kCameraStart.y;
    Vec3 place = scenery_.place - kUp * (climb * scenery_.sink);
    if (wraps) {
      for (const int axis : {0, 1}) {
        // Shifts the range to start at 0 for the wrap, then back: with a range of 13, x = 13.5
        // becomes 26.5, wraps to 0.5 and ends at -12.5.
        place[axis] = Wrap(place[axis] + kCloudRange[axis], 2 * kCloudRange[axis]) - kCloudRange[axis];
      }
    }
    Owner().SetLocalPosition(place);
  }

  Scenery scenery_;
};

Object& NewScenery(Object& camera, std::string name, const Scenery& scenery) {
  Object& object = camera.NewChild(std::move(name), scenery.place);
  object.SetLocalScale(scenery.size);
  object.Add<Parallax>(scenery);
  return object;
}

void Stars(Object& camera) {
  camera.NewChild("Stars", kStarsPlace)
      .Add<Particles>(ParticleStyle{.art = Art::Load(hub::look::icon::kSparkle),
                                    .rate = 9,
                                    .loops = true,
                                    .prewarm = true,
                                    .followsObject = true,
                                    .shape = ParticleStyle::Shape::Box,
                                    .box = kStarsSpread,
                                    .lifetime = {4, 8},
                                    .speed = {0},
                                    .size = {0.12f, 0.42f},
                                    .alphaOverLife = {{0, 0}, {0.4f, 0.8f}, {1, 0}}});
}

void Moon(Object& camera) {
  NewScenery(camera, "Moon", kMoon).Add<Sprite>(Paint{.art = Art::Load("slabtower/moon")}, Vec2(1));
}

void FarTower(Object& camera, const Scenery& scenery) {
  Object& tower = NewScenery(camera, "FarTower", scenery);
  // Undoes the camera's tilt, which a child would otherwise inherit, so that the tower stands
  // upright.
  tower.SetRotation(kNoRotation);
  tower.Add<Model>(FarTowerMesh(), Material{.emission = kMoonlight});
}

void Cloud(Object& camera, const CloudPlan& plan) {
  const Art art = Art::Load("slabtower/cloud");
  Object& cloud = NewScenery(camera, "Cloud", plan.scenery);
  // Dividing by the width gives a sprite 1 wide in the art's proportions, so the plan's size is
  // the cloud's width. Clouds left of the centre are mirrored, which varies the single picture.
  cloud.Add<Sprite>(Paint{.art = art, .color = kWhite.WithAlpha(plan.alpha), .flipX = plan.scenery.place.x < 0},
                    art.Size() / art.Size().x);
  cloud.Get<Parallax>()->wind = plan.wind;
  cloud.Get<Parallax>()->wraps = true;
}

}  // namespace

void Backdrop(Camera& camera) {
  Stars(camera.Owner());
  Moon(camera.Owner());
  for (const Scenery& tower : kFarTowers) FarTower(camera.Owner(), tower);
  for (const CloudPlan& cloud : kClouds) Cloud(camera.Owner(), cloud);
}

Image& Mist() {
  const Place bottom{.anchorMin = anchor::kBottomLeft, .anchorMax = {1, kMistShare}};
  return NewImage(NewCanvas("Mist", kMistOrder).Owner(), "Haze", bottom, {.art = Art::Load("slabtower/haze")});
}

}  // namespace SlabTower::layout
