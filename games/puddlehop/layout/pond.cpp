#include "games/puddlehop/layout/pond.h"

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "games/puddlehop/layout/style.h"
#include "games/puddlehop/layout/tuning.h"

namespace PuddleHop::layout {

using namespace engine;
using namespace tuning;

namespace {

// The camera's own gradient is the water, so far pads fade into it before they reach the shore. A new pad is made in
// full haze, behind the camera's lag, and comes out of it over the next hop.
constexpr Sky kWater{.top = Color::Hex(0xE4FFF2), .bottom = Color::Hex(0x0B7F8C), .middle = Color::Hex(0x35BDB8)};
constexpr float kFarthestPad = static_cast<float>(kPadsAhead * kPadSpacing) - kCameraStart.z;
constexpr float kSurfacing = 0.6f * kPadSpacing;
constexpr Fog kHaze{.by = Fog::By::Distance, .clearAt = kFarthestPad - kSurfacing, .fullAt = kFarthestPad};
constexpr Lighting kSunlight{
    .direction = {0.25f, -0.75f, 0.6f}, .skyFill = {0.7f, 0.72f, 0.76f}, .groundFill = {0.5f, 0.56f, 0.58f}};

// The far scenery hangs before the camera, in these units.
constexpr float kFarDepth = 90;
constexpr float kFarWidth = 57;
constexpr float kWaterLine = 26.5f;
constexpr float kWaterLineInShore = 0.25f;
constexpr float kSkyHeight = 37;

// Things on the water come round again after this stretch, fading in over its far end.
constexpr float kStretch = 72;
constexpr float kFadeLength = 22;
constexpr Vec3 kLyingFlat{90, 0, 0};

// A kind of thing that is strewn over the pond, on both sides of the track.
struct Strewn {
  const char* art;
  int count;
  float width;
  float nearest;  // from the centre line
  float farthest;
  bool upright;
  Depth depth;
  float alpha = 1;
  float sway = 0;  // sideways
};

constexpr std::array kStrewn = {
    Strewn{"koi", 6, 0.9f, 3.4f, 6, false, kUnderWater, 0.85f, 0.5f},
    Strewn{"glint", 20, 2.6f, 0.5f, 11, false, kOnWater, 0.4f, 0.25f},
    Strewn{"leaves", 16, 2.6f, 5.2f, 11, false, kOnWater},
    Strewn{"lotus", 10, 2.1f, 5.2f, 8, true, kOnPad},
    Strewn{"reeds", 14, 3.2f, 6.8f, 14, true, kOnPad},
};

Art PondArt(std::string_view name) { return Art::Load(fmt::format("puddlehop/{}", name)); }

Vec2 Sized(const Art& art, float width) { return art.Size() * (width / art.Size().x); }

// Keeps a strewn thing within the stretch of water before the camera.
class Afloat : public Component {
 public:
  Afloat(const Strewn& kind, Object& camera, Vec3 home) : kind_(kind), camera_(camera), home_(home) {}

 private:
  void OnLateFrame() override {
    const float cameraZ = camera_->Position().z;
    const float ahead = Wrap(home_.z - cameraZ, kStretch);
    const float drift = kind_.sway * static_cast<float>(std::sin(time::Now() + home_.z));
    Owner().SetPosition({home_.x + drift, home_.y, cameraZ + ahead});
    Get<Sprite>()->SetAlpha(kind_.alpha * InverseLerp(kStretch, kStretch - kFadeLength, ahead));
  }

  Strewn kind_;
  Handle<Object> camera_;
  Vec3 home_;
};

void Strew(const Strewn& kind, Object& camera, Dice& dice) {
  const Art art = PondArt(kind.art);
  for (int i = 0; i < kind.count; ++i) {
    const float x = dice.Float(kind.nearest, kind.farthest) * (i % 2 ? 1.f : -1.f);
    const float z = kStretch * (static_cast<float>(i) + dice.Float(0, 0.8f)) / static_cast<float>(kind.count);
    Object& thing = NewObject(kind.art);
    thing.Add<Afloat>(kind, camera, Vec3(x, kWaterHeight, z));

    const float width = kind.width * dice.Float(0.8f, 1.2f);
    Sprite& sprite = thing.Add<Sprite>(Paint{.art = art, .flipX = dice.Chance(0.5f)}, Sized(art, width));
    sprite.order = kind.depth;
    if (kind.upright) sprite.pivot = {0.5f, 0.15f};
    thing.SetEuler(kind.upright ? Vec3(kCameraPitch, 0, 0) : kLyingFlat);
  }
}

Sprite& Far(Object& camera, std::string name, Vec2 place, const Paint& paint, Vec2 size, Depth depth) {
  Sprite& sprite = camera.NewChild(std::move(name), {place, kFarDepth}).Add<Sprite>(paint, size);
  sprite.order = depth;
  return sprite;
}

void FarShore(Object& camera) {
  const Paint sky{.color = Color::Hex(0x3FB4F5), .bottomColor = Color::Hex(0xD9FBF4)};
  Far(camera, "Sky", {0, kWaterLine}, sky, {kFarWidth, kSkyHeight}, kSky).pivot = {0.5f, 0};

  const Art cloud = PondArt("cloud");
  for (const Vec3 plan : {Vec3(-20, 38.5f, 15), Vec3(17, 37, 11), Vec3(13, 47, 17), Vec3(-13, 49, 10)}) {
    Far(camera, "Cloud", plan, {.art = cloud, .flipX = plan.x > 0}, Sized(cloud, plan.z), kClouds);
  }

  const Art shore = PondArt("shore");
  Far(camera, "Shore", {0, kWaterLine}, {.art = shore}, Sized(shore, kFarWidth), kShore).pivot.y = kWaterLineInShore;
}

}  // namespace

Camera& PondCamera() {
  Object& object = NewObject("Camera", kCameraStart);
  object.SetEuler({kCameraPitch, 0, 0});

  Camera& camera = object.Add<Camera>();
  camera.orthographic = false;
  camera.fieldOfView = kFieldOfView;
  camera.keepsWidth = true;
  camera.nearPlane = 2;
  camera.farPlane = kFarDepth + 10;
  camera.sky = kWater;
  camera.fog = kHaze;
  camera.lighting = kSunlight;

  FarShore(object);
  Dice dice(7);
  for (const Strewn& kind : kStrewn) Strew(kind, object, dice);
  return camera;
}

}  // namespace PuddleHop::layout
