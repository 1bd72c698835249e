#include "games/pistolspin/layout/backdrop.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "games/pistolspin/layout/style.h"

namespace pistolspin {

using namespace engine;

namespace {

constexpr Color kAfterglow = Color::Hex(0xE58B72);
constexpr Color kHighHaze = Color::Hex(0x4B5A8C);
constexpr float kDuskHeight = 45;  // by which the afterglow has gone
constexpr float kLoopHeight = 16;
constexpr float kLandWidth = 6;
constexpr int kStarCount = 34;

// Grades the sky from the camera's background colour at the top to a haze at the bottom.
class Haze : public Component {
  void OnLateFrame() override {
    Sky& sky = *Get<Camera>()->sky;
    const Color high = Lerp(sky.top, kHighHaze, 0.75f);
    sky.bottom = Lerp(kAfterglow, high, Owner().Position().y / kDuskHeight);
    sky.middle = Lerp(sky.top, high, 0.6f);
  }
};

// Falls behind its parent, the camera, at a share of the camera's speed. One that loops comes round again from above.
class Parallax : public Component {
 public:
  Parallax(float share, bool loops) : share_(share), loops_(loops) {}

 private:
  int Priority() const override { return 1; }  // after the camera has moved
  void OnWake() override { home_ = Owner().LocalPosition(); }
  void OnLateFrame() override {
    float y = home_.y - Owner().Parent()->Position().y * share_;
    if (loops_) y = Wrap(y + kLoopHeight / 2, kLoopHeight) - kLoopHeight / 2;
    Owner().SetLocalPosition({home_.x, y, 1});
  }

  float share_;
  bool loops_;
  Vec3 home_{0};
};

void AddStarField(Object& camera) {
  Dice dice(7);
  for (int i = 0; i < kStarCount; ++i) {
    const Vec2 place{dice.Float(-2.7f, 2.7f), kLoopHeight * static_cast<float>(i) / kStarCount};
    const float nearness = dice.Float();
    Sprite& star = NewSprite(camera, "sparkle", Mix(0.07f, 0.18f, nearness), kStars, place);
    star.SetAlpha(Mix(0.2f, 0.55f, nearness));
    star.Owner().Add<Parallax>(Mix(0.05f, 0.14f, nearness), true);
  }
}

void AddClouds(Object& camera) {
  for (const Vec2 place : {Vec2{-1.9f, 1.9f}, {2.1f, -1.3f}, {0.9f, 6.2f}, {-1.2f, -6.4f}}) {
    Sprite& cloud = NewSprite(camera, "cloud", 2.2f, kFarClouds, place);
    cloud.color = kWhite.WithAlpha(0.13f);
    cloud.Owner().Add<Parallax>(0.22f, true);
  }
  for (const Vec2 place : {Vec2{2.2f, 1.3f}, {-2.1f, 7.4f}}) {
    Sprite& cloud = NewSprite(camera, "cloud", 3.4f, kNearClouds, place);
    cloud.color = kWhite.WithAlpha(0.17f);
    cloud.flipX = true;
    cloud.Owner().Add<Parallax>(0.45f, true);
  }
}

}  // namespace

void AddBackdrop(Object& camera) {
  camera.Get<Camera>()->SetBackground(kSlate.Darker(0.2f));
  camera.Add<Haze>();
  AddStarField(camera);
  AddClouds(camera);
  NewSprite(camera, "moon", 2.6f, kMoon, {1.5f, 8.5f}).Owner().Add<Parallax>(0.06f, false);
  NewSprite(camera, "mesas", kLandWidth, kFarLand, {0, -3.9f}).Owner().Add<Parallax>(0.2f, false);
  NewSprite(camera, "desert", kLandWidth, kNearLand, {0, -4.6f}).Owner().Add<Parallax>(0.5f, false);
}

}  // namespace pistolspin
