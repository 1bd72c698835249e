#include "games/grandtumble/layout/backdrop.h"

#include "engine/frame/time.h"
#include "engine/render/sprite.h"
#include "games/grandtumble/layout/meshes.h"
#include "games/grandtumble/layout/tuning.h"

namespace GrandTumble::layout {

using namespace engine;

namespace {

constexpr Sky kSky{Color::Hex(0x3F9FF0), Color::Hex(0xD2F3F6), Color::Hex(0x7FCDFA)};
constexpr float kNearPlane = -30;
constexpr float kFarPlane = 80;
// From above and the left, so that a block's three faces are light, middling and dark.
constexpr Vec3 kSunlight{0.52f, -0.83f, 0.2f};
constexpr Material kHazy{.color = {0.55f, 0.55f, 0.55f}, .emission = {0.22f, 0.38f, 0.48f}};

// Places are relative to the camera: right, up and away.
struct Scenery {
  Vec3 place{0};
  float size = 1;
  float pace = 0;  // how far it slips down the screen for each unit that the camera travels
};

constexpr std::array kClouds = {
    Scenery{{-4.1f, 5.6f, 60}, 3.2f, 0.14f}, Scenery{{4.2f, 3.2f, 60}, 3.6f, 0.18f},
    Scenery{{-4, -1.6f, 50}, 3.8f, 0.24f},   Scenery{{4.3f, -3.6f, 60}, 3, 0.14f},
    Scenery{{-2.6f, -6.6f, 50}, 5, 0.28f},   Scenery{{2.9f, -7.3f, 50}, 5.4f, 0.3f},
    Scenery{{3.9f, 10.4f, 60}, 3.4f, 0.22f},
};
constexpr std::array kIslets = {
    Scenery{{-4.05f, 2.2f, 55}, 0.5f, 0.2f},
    Scenery{{4.1f, -0.4f, 55}, 0.42f, 0.16f},
    Scenery{{4.05f, 7, 55}, 0.55f, 0.24f},
    Scenery{{-4, -4.4f, 55}, 0.38f, 0.12f},
};
constexpr float kWrapHeight = 12;  // beyond the tallest screen
constexpr float kBob = 0.12f;

// Rides on the camera, and slips past it more slowly than the meadow does.
class Drift : public Component {
 public:
  explicit Drift(const Scenery& scenery) : scenery_(scenery) {}

 private:
  void OnStart() override { start_ = Owner().Parent()->Position(); }

  void OnLateFrame() override {
    age_ += time::Delta();
    Vec3 place = scenery_.place;
    place.y += kBob * std::sin(age_ + place.y) - glm::distance(Owner().Parent()->Position(), start_) * scenery_.pace;
    place.y = Wrap(place.y + kWrapHeight, 2 * kWrapHeight) - kWrapHeight;
    Owner().SetLocalPosition(place);
  }

  Scenery scenery_;
  Vec3 start_{0};
  float age_ = 0;
};

Object& Adrift(Object& camera, std::string name, const Scenery& scenery) {
  Object& object = camera.NewChild(std::move(name), scenery.place);
  object.SetLocalScale(scenery.size);
  object.Add<Drift>(scenery);
  return object;
}

}  // namespace

Camera& SkyCamera(Vec3 position, Vec3 angles) {
  Object& object = NewObject("Camera", position);
  object.SetEuler(angles);
  Camera& camera = object.Add<Camera>();
  camera.halfHeight = tuning::kViewHalfHeight;
  camera.keepsWidth = true;
  camera.nearPlane = kNearPlane;
  camera.farPlane = kFarPlane;
  camera.sky = kSky;
  camera.lighting.direction = kSunlight;

  const Art art = Art::Load("grandtumble/cloud");
  for (const Scenery& cloud : kClouds) {
    Adrift(object, "Cloud", cloud)
        .Add<Sprite>(Paint{.art = art, .flipX = cloud.place.x < 0}, art.Size() / art.Size().x);
  }
  for (const Scenery& scenery : kIslets) {
    Object& islet = Adrift(object, "Islet", scenery);
    islet.SetEuler({0, angles.y - tuning::kCameraAngles.y, 0});
    islet.Add<Model>(AllMeshes().islet, kHazy);
  }
  return camera;
}

}  // namespace GrandTumble::layout
