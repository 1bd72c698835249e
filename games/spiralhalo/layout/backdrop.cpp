/*
 * Fills the space behind the pipe with two fixed tables of scenery, half-transparent clouds and
 * far pipes. Each object made from them watches the camera's height every frame and is lifted by a
 * fixed span once it has sunk far enough, so the same sixteen objects serve a climb of any height.
 */
#include "games/spiralhalo/layout/backdrop.h"

#include <array>
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "games/spiralhalo/layout/meshes.h"

namespace SpiralHalo::layout {

using namespace engine;

namespace {

// Scenery that has sunk this far below the camera goes back up by the span, out of sight at both ends.
constexpr float kLowest = 92;
constexpr float kSpan = 120;

struct Scenery {
  Vec3 place{0};
  float size = 1;
};

// The heights cover 104 units, from -84 to 20, which is less than the span, so a lifted cloud
// comes out above the rest: -84 goes to 36.
constexpr std::array kClouds = {
    Scenery{{-10, 2, 34}, 13},   Scenery{{12, -10, 38}, 15}, Scenery{{-13, -24, 36}, 17}, Scenery{{13, -38, 32}, 16},
    Scenery{{-11, -54, 35}, 14}, Scenery{{11, -70, 37}, 17}, Scenery{{-12, -84, 33}, 15}, Scenery{{10, 20, 34}, 14},
};
constexpr float kCloudAlpha = 0.5f;

constexpr std::array kFarPipes = {
    Scenery{{8.5f, 3, 26}, 0.7f},    Scenery{{-8, -9, 24}, 0.8f}, Scenery{{10, -22, 27}, 0.9f},
    Scenery{{-9.5f, -38, 28}, 0.7f}, Scenery{{8, -53, 23}, 0.8f}, Scenery{{-8.5f, -68, 26}, 0.9f},
    Scenery{{9, -84, 25}, 0.8f},     Scenery{{-9, 19, 27}, 0.9f},
};

class Recurring : public Component {
 public:
  explicit Recurring(Object& camera) : camera_(camera) {}

 private:
  void OnFrame() override {
    // With the camera at 100, a piece at 7 is past the limit of 8 and goes to 127.
    if (Owner().Position().y < camera_->Position().y - kLowest) Owner().Move(kUp * kSpan);
  }

  Handle<Object> camera_;
};

Object& NewScenery(std::string name, const Scenery& scenery, Object& camera) {
  Object& object = NewObject(std::move(name), scenery.place);
  object.SetLocalScale(scenery.size);
  object.Add<Recurring>(camera);
  return object;
}

}  // namespace

void Backdrop(Object& camera) {
  const Art art = Art::Load("spiralhalo/cloud");
  for (const Scenery& cloud : kClouds) {
    const Paint paint{.art = art, .color = kWhite.WithAlpha(kCloudAlpha), .flipX = cloud.place.x < 0};
    // Dividing by the width makes the sprite one unit wide in its own proportions, so a cloud's
    // size is its width.
    NewScenery("Cloud", cloud, camera).Add<Sprite>(paint, art.Size() / art.Size().x).facesCamera = true;
  }
  for (const Scenery& pipe : kFarPipes) NewScenery("FarPipe", pipe, camera).Add<Model>(FarPipeMesh());
}

}  // namespace SpiralHalo::layout
